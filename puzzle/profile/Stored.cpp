/*
 * Carries out the reads and writes of profile values, choosing the EncryptedPrefs function by T at
 * compile time. Get works out the default and hands it on; Set tests for a change, stores, and
 * then dispatches. The instantiations at the end are the types that link.
 */
#include "puzzle/profile/Stored.h"

#include "foundation/events/EventBus.h"
#include "puzzle/profile/EncryptedPrefs.h"

template <class T>
T Stored<T>::Get() const {
    T absent{};
    // The function runs at every read, before the store is consulted, so it should be cheap. Texts
    // and lists without one default to empty.
    if (const auto* compute = std::get_if<1>(&fallback))
        absent = (*compute)();
    else if constexpr (std::integral<T>)
        absent = std::get<0>(fallback);

    if constexpr (std::same_as<T, bool>)
        return EncryptedPrefs::GetBool(key, absent);
    else if constexpr (std::same_as<T, int>)
        return EncryptedPrefs::GetInt(key, absent);
    else if constexpr (std::same_as<T, std::string>)
        return EncryptedPrefs::GetString(key, absent);
    else
        return EncryptedPrefs::HasKey(key) ? EncryptedPrefs::GetIntArray(key) : absent;
}

template <class T>
void Stored<T>::Set(const T& value) const {
    // A missing key reads as its default, so writing that default is skipped too and the key stays
    // absent.
    if (rule.changeOnly && value == Get())
        return;

    // A writer must store with SetSilently; assigning would come back here and recurse.
    if (writer)
        writer(value);
    else
        SetSilently(value);

    // Dispatched after the store, so a listener that reads the value gets the new one.
    if (rule.event && rule.eventCarriesValue)
        EventBus::Dispatch(*rule.event, value);
    else if (rule.event)
        EventBus::Dispatch(*rule.event);
}

template <class T>
void Stored<T>::SetSilently(const T& value) const {
    if constexpr (std::same_as<T, bool>)
        EncryptedPrefs::SetBool(key, value);
    else if constexpr (std::same_as<T, int>)
        EncryptedPrefs::SetInt(key, value);
    else if constexpr (std::same_as<T, std::string>)
        EncryptedPrefs::SetString(key, value);
    else
        EncryptedPrefs::SetIntArray(key, value);
}

template class Stored<bool>;
template class Stored<int>;
template class Stored<std::string>;
template class Stored<std::vector<int>>;
