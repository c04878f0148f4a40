/*
 * Forwards reads and writes of cloud values to SimCloudServices and reports completion through
 * stored callbacks. Init answers before it returns, whereas Synchronise starts a routine that
 * answers later through OnSynchronise.
 */
#include "puzzle/cloud/CloudControl.h"

#include "foundation/text/LogWrapper.h"
#include "puzzle/cloud/SimCloudServices.h"

namespace Store = PellanArt::SimCloudServices;

void CloudControl::Init(Answer onEnd) {
    LogWrapper::Log("[CloudControl] Init");
    // Has to be stored before OnInit, which reads the member.
    onInitEnd = std::move(onEnd);
    OnInit(true);
}

bool CloudControl::GetBool(std::string_view key) const {
    return Store::GetBool(key);
}

std::int64_t CloudControl::GetLong(std::string_view key) const {
    return Store::GetLong(key);
}

double CloudControl::GetDouble(std::string_view key) const {
    return Store::GetDouble(key);
}

std::string CloudControl::GetString(std::string_view key) const {
    return Store::GetString(key);
}

std::optional<std::vector<std::string>> CloudControl::GetList(std::string_view key) const {
    return Store::GetList(key);
}

void CloudControl::SetBool(std::string_view key, bool value) {
    Store::SetBool(key, value);
}

void CloudControl::SetLong(std::string_view key, std::int64_t value) {
    Store::SetLong(key, value);
}

void CloudControl::SetDouble(std::string_view key, double value) {
    Store::SetDouble(key, value);
}

void CloudControl::SetString(std::string_view key, std::string_view value) {
    Store::SetString(key, value);
}

void CloudControl::SetList(std::string_view key, const std::vector<std::string>& list) {
    Store::SetList(key, list);
}

void CloudControl::Synchronise(Answer onEnd) {
    onSynchroniseEnd = std::move(onEnd);
    // The lambda captures this, and the routine is started on this object, whose callback member
    // it reaches through OnSynchronise.
    StartRoutine(Store::Synchronise([this](bool success) { OnSynchronise(success); }));
}

void CloudControl::OnInit(bool success) {
    Engine::Call(onInitEnd, success);
}

void CloudControl::OnSynchronise(bool success) {
    // The exchange empties the member before the callback runs, so a callback that calls
    // Synchronise again does not have its new callback wiped.
    Engine::Call(std::exchange(onSynchroniseEnd, nullptr), success);
}
