#pragma once

#include <functional>
#include <string>
#include <string_view>

// The log: a size-limited file, with warnings and errors also on the terminal. Any thread may write to it.
namespace Engine::Log {

enum class Type { Error, Assert, Warning, Log, Exception };
std::string_view NameOf(Type type);

void Write(Type type, std::string_view message);
inline void Info(std::string_view message) {
    Write(Type::Log, message);
}
inline void Warning(std::string_view message) {
    Write(Type::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Type::Error, message);
}

// Starts writing to `path`. When the file grows too large it becomes "<path>.1" and a new one begins.
void OpenFile(const std::string& path);

// A listener runs on the thread that wrote the line, and may write lines of its own. It stays for good.
enum class Threads { Main, Any };
using Listener = std::function<void(const std::string& message, const std::string& stackTrace, Type type)>;
void AddListener(Threads threads, Listener listener);

} // namespace Engine::Log
