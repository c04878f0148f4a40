/*
 * Gives the game one set of calls to the library, with the state a wrapper needs to answer them. A
 * derived class implements the pure virtual calls and sets the protected flags itself. Ad results
 * travel the other way, through OnPlayResult to the stored listener.
 */
#pragma once

#include "platform/bridge/PellanAdSDK.h"
#include "platform/bridge/PellanSDK.h"

// What each platform supplies to reach its build of the publisher's library.
namespace PellanArt::Abstract {

class BaseSdkWrapper {
public:
    bool IsDebug() const { return isDebugMode; }

    virtual void SetDelegate(PellanSDK::IDelegate* callback) = 0;
    virtual void Install() = 0;
    virtual bool IsSdkInstalled() const { return installed; }
    virtual void SetDebug(bool isDebug) = 0;
    virtual void TraceEvent(const std::string& eventName, const std::string& jsonData) = 0;
    virtual void ReportLevel(int level) = 0;
    virtual void UmengEvent(const std::string& eventName, const std::string& jsonData) = 0;

protected:
    // Protected and not virtual: nothing outside can delete a wrapper through this base, so it
    // needs no virtual destructor.
    ~BaseSdkWrapper() = default;

    bool isDebugMode = false;
    bool installed = false;
    // Stays null until a derived class stores a listener, and nothing here deletes it.
    PellanSDK::IDelegate* mCallback = nullptr;
};

class BaseAdSDKWrapper {
public:
    virtual void Install() = 0;
    virtual void SetDelegate(PellanAdSDK::IDelegate* callback) = 0;
    virtual void ShowAd(AdType type, const std::string& source) = 0;
    virtual void ShowBanner(AdType type, const std::string& source) = 0;
    virtual void HideBanner(AdType type, const std::string& source) = 0;
    virtual void ShowLazyBanner() = 0;
    // A result that arrives while no listener is stored is dropped, not kept for a later one.
    virtual void OnPlayResult(const AdPlayResult& result) {
        if (mCallback)
            mCallback->OnPlayResult(result);
    }

protected:
    ~BaseAdSDKWrapper() = default;

    PellanAdSDK::IDelegate* mCallback = nullptr;
    bool installed = false;
    bool isLazyBannerOn = false;
};

} // namespace PellanArt::Abstract
