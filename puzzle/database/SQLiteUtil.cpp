/*
 * Maintains a copy of a shipped database in the data folder. CheckDataFile compares the whole copy
 * with the shipped file and replaces it on a difference, so a deleted copy returns at the next
 * check.
 */
#include "puzzle/database/SQLiteUtil.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/host/Application.h"

#include <filesystem>

namespace SQLiteUtil {
namespace {

std::filesystem::path CopyOf(std::string_view file) {
    return std::filesystem::path(Engine::Application::DataFolder()) / file;
}

} // namespace

std::string CheckDataFile(std::string_view file) {
    std::string copy = CopyOf(file);
    // Nothing writes to the copy, so any difference is damage, and SQLite would notice only some of it.
    if (const std::string shipped = Engine::Resources::Read(file); Engine::Files::Read(copy) != shipped)
        Engine::Files::Replace(copy, shipped);
    return copy;
}

std::string GetConnectionString(std::string_view file) {
    return "URI=file:" + CheckDataFile(file);
}

void DeleteDataFile(std::string_view file) {
    Engine::Log::Info(fmt::format("SQLiteUtil.DeleteDataFile - before delete: {}", file));
    // With an error code, remove reports failure instead of throwing. A missing file gives false,
    // so the second message appears only after a real deletion.
    std::error_code error;
    if (std::filesystem::remove(CopyOf(file), error))
        Engine::Log::Info(fmt::format("SQLiteUtil.DeleteDataFile - after delete: {}", file));
}

} // namespace SQLiteUtil
