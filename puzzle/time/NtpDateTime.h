#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/time/SntpRequest.h"

#include <optional>
#include <string>
#include <vector>

// The trusted clock. It asks the servers of "Settings/TimeServers" in turn, each at most once, and from the first good
// answer counts on in real time, so that setting the device's clock wins the player nothing. Real time goes on while
// the computer sleeps: a night with the lid closed is a night on this clock too.
class NtpDateTime final : public SingletonMB<NtpDateTime> {
public:
    // Starts asking. Later calls do nothing.
    void Init();
    // Forgets the trusted time and asks again, beginning with the next server.
    void Synchronize();
    void StopWaitingForResponse() { responseRoutine.Stop(); }

    bool DateSynchronized() const { return dateSynchronized; }
    // Local time; the device's own until the clock is synchronised.
    Engine::DateTime Now() const;
    // The server being asked, or the one that answered. Throws Error when there is none.
    const std::string& GetCurNtpServer() const;
    static bool ConnectionEnabled();

private:
    void OnApplicationQuit() override;

    void InitNtpServerList();
    Engine::Routine RotateServers();
    void SynchronizeDate();
    Engine::Routine WaitForResponse();

    std::vector<std::string> ntpServerList;
    int curNtpIndex = -1;
    // Both how long a server has to answer, and how often the next is tried.
    float requestTimeout = 0;
    std::optional<SntpRequest> request;
    Engine::Task rotation;
    Engine::Task responseRoutine;

    Engine::DateTime ntpDate;
    // On Engine::Time::Sleepless.
    double responseReceivedTime = 0;
    bool dateSynchronized = false;
    bool init = false;
};
