/*
 * Registers each string of BuildSettings with the engine's field list, under the member's own
 * name. A new member needs its own line here to be in that list, and renaming a field changes the
 * name it is looked up by.
 */
#include "foundation/settings/BuildSettings.h"

#include "engine/scene/Fields.h"

namespace Tarnex {

void BuildSettings::DeclareFields(Engine::Fields& fields) {
    fields.Add("analyticsKey", analyticsKey);
    fields.Add("leaderboardTotalStar", leaderboardTotalStar);
    fields.Add("aesKey", aesKey);
    fields.Add("aesIv", aesIv);
    fields.Add("encSalt", encSalt);
    fields.Add("goodUrlAndroid", goodUrlAndroid);
    fields.Add("goodUrlIos", goodUrlIos);
    fields.Add("goodUrlIosChina", goodUrlIosChina);
    fields.Add("reviewUrlIos", reviewUrlIos);
    fields.Add("reviewUrlAndroid", reviewUrlAndroid);
    fields.Add("marketUrlPrefix", marketUrlPrefix);
}

} // namespace Tarnex
