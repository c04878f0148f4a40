/*
 * Reads clip files and gives a track's value at a time. Load turns a file's elements into clips
 * through ReadClip and ReadTrack, which reject bad tracks, and keeps the result by path.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/Fields.h"
#include "engine/scene/XmlFile.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

Clip::Track ReadTrack(const XmlElement& element) {
    Clip::Track track;
    Fields fields;
    fields.Add("target", track.target);
    fields.AddEnum("property", track.property, {"x", "y", "rz", "scale", "sx", "sy", "opacity"});
    fields.Add("ease", track.ease);
    fields.Add("keys", track.keys);
    element.ReadInto(fields);
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time))
        throw Error("{}: a track needs keys, in the order of their times", element.place);
    return track;
}

Clip ReadClip(const XmlElement& element) {
    Clip clip;
    Fields fields;
    fields.Add("name", clip.name);
    fields.Add("wrap", clip.wrapMode);
    element.ReadInto(fields);
    // The length is the time of the latest key among the tracks; ReadTrack has made sure that
    // back() exists.
    for (const XmlElement& child : element.children)
        clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child)).keys.back().time);
    return clip;
}

} // namespace

float Clip::Track::ValueAt(float time) const {
    // The first key later than time, so of several keys at one time the last one counts, and the
    // division below is never by 0. With linear ease, keys 0:0 and 2:10 give 2.5 at 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return glm::mix(last.value, next->value, Evaluate(ease, (time - last.time) / (next->time - last.time)));
}

const std::vector<Clip>& Clip::Load(const std::string& path) {
    // A map does not move its entries when it grows, so the references returned stay valid. A file
    // that throws is not kept.
    static std::map<std::string, std::vector<Clip>> files;
    if (const auto found = files.find(path); found != files.end())
        return found->second;

    const XmlElement root = XmlElement::Load(path);
    if (root.children.empty())
        throw Error("{}: no clips", root.place);
    std::vector<Clip> clips;
    std::ranges::transform(root.children, std::back_inserter(clips), ReadClip);
    return files[path] = std::move(clips);
}

void ParseValue(std::string_view text, Clip::Key& key) {
    const std::vector<std::string_view> words = Words(text, ':');
    if (words.size() != 2)
        throw Error("\"{}\" is not seconds:value", text);
    ParseValue(words[0], key.time);
    ParseValue(words[1], key.value);
}

} // namespace Engine
