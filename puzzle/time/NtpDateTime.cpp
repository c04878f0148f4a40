/*
 * Obtains a time from a list of servers and extrapolates from it. Synchronize starts
 * RotateServers, which picks a server and has SynchronizeDate create the request; WaitForResponse
 * then polls that request once a frame. An accepted reply sets dateSynchronized, which ends the
 * rotation and switches Now from the device's clock to the stored reply plus the time elapsed.
 */
#include "puzzle/time/NtpDateTime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Phone.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "foundation/device/DeviceUtil.h"

namespace {

constexpr std::string_view SETTINGS_PATH = "Settings/TimeServers";
// Timestamps count from this year, so a server that does not know the time reports it.
constexpr int UNSET_YEAR = 1900;

struct TimeServers final : Engine::Asset {
    void DeclareFields(Engine::Fields& fields) override {
        fields.Add("china", china);
        fields.Add("elsewhere", elsewhere);
        fields.Add("requestTimeout", requestTimeout);
    }

    std::vector<std::string> china;
    std::vector<std::string> elsewhere;
    float requestTimeout = 3;
};

} // namespace

void NtpDateTime::Init() {
    if (init)
        return;
    // The list and the timeout must be in place before the rotation uses them.
    InitNtpServerList();
    Synchronize();
    init = true;
}

void NtpDateTime::Synchronize() {
    dateSynchronized = false;
    // Two rotations at once would both advance curNtpIndex. The index itself is kept, so the new
    // rotation goes on from the server after the current one.
    rotation.Stop();
    rotation = StartRoutine(RotateServers());
}

Engine::DateTime NtpDateTime::Now() const {
    // If the reply said 12:00:00 at a Sleepless reading of 100, a reading of 160 gives 12:01:00.
    return dateSynchronized ? ntpDate.AddSeconds(Engine::Time::Sleepless() - responseReceivedTime)
                            : Engine::DateTime::Now();
}

const std::string& NtpDateTime::GetCurNtpServer() const {
    if (curNtpIndex < 0)
        throw Engine::Error("no time server is being asked");
    return ntpServerList[curNtpIndex];
}

bool NtpDateTime::ConnectionEnabled() {
    return Engine::Phone::Current().IsNetworkReachable();
}

void NtpDateTime::OnApplicationQuit() {
    // The routines stop before the request goes, since WaitForResponse dereferences it.
    StopAllRoutines();
    request.reset();
}

void NtpDateTime::InitNtpServerList() {
    TimeServers servers;
    servers.Load(SETTINGS_PATH);
    ntpServerList = DeviceUtil::IsChina() ? servers.china : servers.elsewhere;
    requestTimeout = servers.requestTimeout;
}

Engine::Routine NtpDateTime::RotateServers() {
    while (!dateSynchronized) {
        // A reply that has arrived is WaitForResponse's to judge before the next server is tried.
        const bool busy = responseRoutine.IsRunning();
        if (!busy && ConnectionEnabled()) {
            // With two servers the index runs 0, 1, then 2, which ends the rotation; -1 lets a
            // later Synchronize start from the first again. While offline this step is not
            // reached, so no server is used up.
            if (++curNtpIndex >= std::ssize(ntpServerList)) {
                curNtpIndex = -1;
                co_return;
            }
            SynchronizeDate();
        }
        co_await Engine::Seconds(requestTimeout);
    }
}

void NtpDateTime::SynchronizeDate() {
    // The request must exist before WaitForResponse starts to read it. Replacing one that is still
    // held abandons it.
    request.emplace(GetCurNtpServer(), requestTimeout);
    Engine::Log::Info("NTP request started.");
    responseRoutine = StartRoutine(WaitForResponse());
}

Engine::Routine NtpDateTime::WaitForResponse() {
    while (request->GetState() == SntpRequest::State::Busy)
        co_await Engine::NextFrame;

    if (request->GetState() == SntpRequest::State::Failed) {
        Engine::Log::Info("NTP sync failed.");
    } else {
        Engine::Log::Info("NTP response received.");
        // Judged in universal time: west of Greenwich a zero timestamp is still 1899.
        if (const Engine::DateTime sent = request->TransmitTime(); sent.Year() != UNSET_YEAR) {
            ntpDate = sent.ToLocalTime();
            responseReceivedTime = Engine::Time::Sleepless();
            // Set after the date and its reception time, because Now combines the two as soon as
            // this is true, beginning with the log line below.
            dateSynchronized = true;
            Engine::Log::Info("Date is synchronized : " + Now().ToString());
        }
    }
    request.reset();
}
