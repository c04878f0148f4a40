/*
 * Loads a resource into a table in three steps: ReadLines evens out the line ends, the first line
 * becomes the headers, and CreateRecord pairs each later line with them. A line that cannot be
 * paired stops the load with an error that names its place.
 */
#include "puzzle/tables/CSVTable.h"

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "puzzle/tables/FieldText.h"

#include <algorithm>

std::optional<std::string> CSVRecord::GetField(const std::string& header) const {
    const auto found = m_record.find(header);
    return found == m_record.end() ? std::nullopt : std::optional(found->second);
}

namespace CSVLoader {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string FileOf(std::string_view path) {
    return fmt::format("{}.csv", path);
}

std::vector<std::string> ReadLines(std::string_view path) {
    std::string text = Engine::Resources::Read(FileOf(path));
    // Left in, the mark would become part of the first header, and that column would match no
    // name.
    if (text.starts_with(BYTE_ORDER_MARK))
        text.erase(0, BYTE_ORDER_MARK.size());
    std::ranges::replace(text, '\r', '\n');
    // Line ends at the close of the file would otherwise add empty records. For a text of nothing
    // else, npos + 1 is 0 and all of it goes.
    text.erase(text.find_last_not_of('\n') + 1);
    text.erase(0, text.find_first_not_of('\n'));
    return FieldText::Split(text, '\n');
}

} // namespace

CSVTable LoadCSV(std::string_view path) {
    const std::vector<std::string> lines = ReadLines(path);
    CSVTable table;
    for (std::string& header : FieldText::Split(lines.front(), ','))
        table.AddHeaders(std::move(header));
    try {
        for (std::size_t i = 1; i < lines.size(); ++i)
            table.AddRecord(CreateRecord(table.Headers(), FieldText::Split(lines[i], ',')));
    } catch (const Engine::Error& error) {
        throw Engine::Error("{}: {}", PlaceOf(path, table.Records().size()), error.what());
    }
    return table;
}

CSVRecord CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string>& fields) {
    if (fields.size() < headers.size())
        throw Engine::Error("the line has {} of {} fields", fields.size(), headers.size());
    CSVRecord record;
    for (std::size_t i = 0; i < headers.size(); ++i)
        record.AddField(headers[i], fields[i]);
    return record;
}

std::string PlaceOf(std::string_view path, std::size_t recordIndex) {
    return fmt::format("{}:{}", FileOf(path), recordIndex + 2);
}

} // namespace CSVLoader
