#pragma once

#include <string>
#include <string_view>

// The copy, in the persistent-data folder, of a database that ships with the game.
namespace SQLiteUtil {

// The path of the copy, which is made when it is missing. Throws Error when that fails, and then leaves no file.
std::string CheckDataFile(std::string_view file);
std::string GetConnectionString(std::string_view file);
void DeleteDataFile(std::string_view file);

} // namespace SQLiteUtil
