#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One data line of a comma-separated resource: its fields by the name of their column.
class CSVRecord {
public:
    // Of two columns with one name, the first counts.
    void AddField(const std::string& header, const std::string& field) { m_record.try_emplace(header, field); }
    std::optional<std::string> GetField(const std::string& header) const;

    // A record needs neither setting up nor running.
    void Initialize() {}
    void Execution() {}

private:
    std::map<std::string, std::string> m_record;
};

// A comma-separated resource: the names on its first line, and a record for each line after it.
class CSVTable {
public:
    const std::vector<std::string>& Headers() const { return m_headers; }
    const std::vector<CSVRecord>& Records() const { return m_records; }
    const CSVRecord& GetRecord(int n) const { return m_records.at(n); }

    void AddHeaders(std::string header) { m_headers.push_back(std::move(header)); }
    void AddRecord(CSVRecord record) { m_records.push_back(std::move(record)); }

    // A table needs neither setting up nor running.
    void Initialize() {}
    void Execution() {}

private:
    std::vector<std::string> m_headers;
    std::vector<CSVRecord> m_records;
};

// The format has no quoting, escapes, comments or trimming. A line feed and a carriage return each end a line, so a
// file that ends its lines with both has empty lines, and does not load.
namespace CSVLoader {

// Reads the resource `path` + ".csv". Throws Error, naming the file and the line.
CSVTable LoadCSV(std::string_view path);
// Fields beyond the last header are dropped. Throws Error when there are too few.
CSVRecord CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string>& fields);

// Where the record of that index is written, as "<file>:<line>".
std::string PlaceOf(std::string_view path, std::size_t recordIndex);

// The loader keeps no state, so LoadCSV needs neither of these.
inline void Initialize() {}
inline void Execution() {}

} // namespace CSVLoader
