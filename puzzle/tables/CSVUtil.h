#pragma once

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "puzzle/tables/CSVTable.h"
#include "puzzle/tables/FieldText.h"

// Turns the lines of a comma-separated resource into rows of a type T that names its columns:
//
//     void VisitColumns(auto visit) {
//         visit("ID", ID);
//         visit("Type", Type);
//     }
//
// Names must match exactly. A column that T does not name is ignored; a member without a column keeps its default.
namespace CSVUtil {

template <class T>
void SetProperty(T& data, const std::string& header, const CSVRecord& record) {
    data.VisitColumns([&]<class Value>(std::string_view name, Value& member) {
        if (name != header)
            return;
        const std::string field = record.GetField(header).value_or("");
        if constexpr (!requires { FieldText::Read(field, member); })
            Engine::Log::Error(fmt::format("Invalid type - {}", Engine::TypeName<Value>()));
        else if (!FieldText::Read(field, member))
            throw Engine::Error("{} cannot be \"{}\"", header, field);
    });
}

template <class T>
T ParseData(const CSVRecord& record, const std::vector<std::string>& headers) {
    T data{};
    for (const std::string& header : headers)
        SetProperty(data, header, record);
    return data;
}

// The rows in file order. Throws Error, naming the file and the line.
template <class T>
std::vector<T> Load(std::string_view path) {
    const CSVTable table = CSVLoader::LoadCSV(path);
    std::vector<T> rows;
    try {
        for (const CSVRecord& record : table.Records())
            rows.push_back(ParseData<T>(record, table.Headers()));
    } catch (const Engine::Error& error) {
        throw Engine::Error("{}: {}", CSVLoader::PlaceOf(path, rows.size()), error.what());
    }
    return rows;
}

} // namespace CSVUtil
