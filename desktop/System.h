#pragma once

#include <string>

// What we ask of the Linux system underneath.
namespace Desktop::System {

// The game's own folders, where the XDG base directories put them. Throw Error when the user has no home.
std::string DataFolder();
std::string CacheFolder();

std::string HostName();
// Whether an interface other than loopback is up. Nothing is sent to find out.
bool HasNetwork();

// Hands the address to the user's browser or viewer. False when there is nothing to hand it to.
bool Launch(const std::string& url);
std::string FileUrl(const std::string& path);

void SetClipboard(const std::string& text);

} // namespace Desktop::System
