/*
 * Refreshes two labels on each update, one from the device's clock and one from NtpDateTime.
 */
#include "puzzle/time/NTPTimeTest.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "foundation/device/DeviceUtil.h"
#include "puzzle/time/NtpDateTime.h"

static const Engine::Registration<NTPTimeTest> registration;

void NTPTimeTest::DeclareFields(Engine::Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("lblLocal", lblLocal);
    fields.Add("lblServer", lblServer);
}

void NTPTimeTest::OnUpdate() {
    lblLocal->SetText(Engine::DateTime::Now().ToString());
    // The server label keeps its earlier text until there is a trusted time, which also avoids
    // asking GetCurNtpServer while no server is selected.
    if (const NtpDateTime& clock = NtpDateTime::instance(); clock.DateSynchronized()) {
        lblServer->SetText(fmt::format("{}{}\nTime: {}", DeviceUtil::IsChina() ? "China - " : "",
                                       clock.GetCurNtpServer(), clock.Now().ToString()));
    }
}
