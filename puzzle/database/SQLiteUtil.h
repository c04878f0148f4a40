#pragma once

#include <string>
#include <string_view>

// The copy, in the persistent-data folder, of a database that ships with the game.
namespace SQLiteUtil {

// The path of the copy, which is made when it is missing or differs from the shipped file. Throws Error when that
// fails.
std::string CheckDataFile(std::string_view file);
std::string GetConnectionString(std::string_view file);
void DeleteDataFile(std::string_view file);

} // namespace SQLiteUtil
