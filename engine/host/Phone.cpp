/*
 * Keeps one replaceable phone for the whole process, with a plain one when none is installed.
 */
#include "engine/host/Phone.h"

namespace Engine {
namespace {

std::shared_ptr<Phone> installed;

} // namespace

Phone& Phone::Current() {
    static Phone plain;
    return installed ? *installed : plain;
}

void Phone::Install(std::shared_ptr<Phone> phone) {
    installed = std::move(phone);
}

} // namespace Engine
