/*
 * Expands a scene file into a tree of plans from which templates, parameters, repeats and
 * conditions are gone. Each use of a file gets its own FileExpander, which binds the parameters,
 * expands the root object and then places the content handed in by the user. An object that names
 * a template starts another expander one level deeper, and its own settings and components are
 * laid over the plan that comes back. Finished plans and loaded files are kept by path.
 */
#include "engine/scene/ObjectPlan.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Parameters.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int DEEPEST_NESTING = 32;
constexpr std::array<std::string_view, 14> OBJECT_ATTRIBUTES{"name", "tag", "active", "layer", "x",  "y",  "z",
                                                             "rx",   "ry",  "rz",     "scale", "sx", "sy", "opacity"};

const XmlElement& LoadOnce(const std::string& path) {
    static std::map<std::string, XmlElement> files;
    const auto found = files.find(path);
    // The load runs before files[path] makes an entry, so a file that throws leaves none behind.
    // References into the map stay valid as more files are added.
    return found != files.end() ? found->second : files[path] = XmlElement::Load(path);
}

// Works out one use of one file.
class FileExpander {
public:
    // `use` is the element that names the file, with only its parameters left; `content` are its children.
    static ObjectPlan Expand(const std::string& path, const XmlElement& use, std::vector<ObjectPlan> content,
                             int nesting) {
        // The file given to Of has nesting 0, so 32 levels of templates below it are allowed and
        // the 33rd throws.
        if (nesting > DEEPEST_NESTING)
            throw Error("{}: the template {} contains itself", use.place, path);
        // An empty place means that no element uses this file: Of passes an empty one.
        const XmlElement& root = use.place.empty() ? LoadOnce(path) : *use.Locate([&] { return &LoadOnce(path); });
        if (root.name != "Object")
            throw Error("{}: a template's root is an <Object>", root.place);

        FileExpander expander(use.place, std::move(content), nesting);
        expander.BindParameters(root, use);
        ObjectPlan plan = expander.ExpandObject(root);
        // When the root itself uses a template, the inner file's number is already in the list, so
        // the innermost file comes first.
        plan.rootOf.push_back(expander.fileUse);
        // Content that no <Content> element has taken goes after the root's other children. If one
        // has, nothing is left to add here.
        expander.PlaceContent(plan.children);
        return plan;
    }

private:
    // The cut at the first space drops the user's own "(from ...)", so a place names one step back
    // and does not grow with nesting.
    FileExpander(const std::string& usedAt, std::vector<ObjectPlan> content, int nesting)
        : origin(usedAt.empty() ? "" : fmt::format(" (from {})", usedAt.substr(0, usedAt.find(' ')))),
          content(std::move(content)), nesting(nesting) {}

    // Declarations are bound in order, so a default may use the parameters declared above it. A
    // given value was already filled in by the file that wrote it and is taken as it stands.
    void BindParameters(const XmlElement& root, const XmlElement& use) {
        for (const XmlElement& declaration : root.children) {
            if (declaration.name != "Param")
                continue;
            const std::string& name = declaration.Get("name");
            if (const std::string* given = use.Find(name))
                parameters.Set(name, *given);
            else if (const std::string* fallback = declaration.Find("default"))
                parameters.Set(name, Fill(declaration, *fallback));
            else
                throw Error("{}{}: the parameter \"{}\" is not given", declaration.place, origin, name);
        }
        // Catches a misspelt parameter, which would otherwise be dropped without a word.
        for (const auto& [name, value] : use.attributes) {
            if (!parameters.Has(name))
                throw Error("{}: the template has no parameter \"{}\"", use.place, name);
        }
    }

    std::string Fill(const XmlElement& element, std::string_view text) const {
        return element.Locate([&] { return parameters.Fill(text); });
    }

    // The element without its children and its condition, and with its parameters filled in.
    XmlElement Filled(const XmlElement& element) const {
        XmlElement filled{.name = element.name, .place = element.place + origin};
        for (const auto& [name, value] : element.attributes) {
            // Fill gets the new element, whose place already includes the origin, not the one from
            // the file.
            if (name != "if" && name != "unless")
                filled.attributes.push_back({name, Fill(filled, value)});
        }
        return filled;
    }

    // Both conditions are filled in first; an empty text, "0" and "false" count as no. In a repeat
    // over i, unless="{i}" keeps a child in the first pass only, where i is "0".
    bool IsKept(const XmlElement& element) const {
        const auto holds = [&](const std::string& text) {
            const std::string value = Fill(element, text);
            return !value.empty() && value != "0" && value != "false";
        };
        const std::string* wanted = element.Find("if");
        const std::string* unwanted = element.Find("unless");
        return (!wanted || holds(*wanted)) && !(unwanted && holds(*unwanted));
    }

    ObjectPlan ExpandObject(const XmlElement& element) {
        ObjectPlan own;
        // The children and components written here are expanded with this file's parameters,
        // before any template sees them as content.
        ExpandInside(element, own);

        XmlElement settings = Filled(element);
        const std::string* path = settings.Find("template");
        if (!path) {
            own.settings.push_back(std::move(settings));
            return own;
        }

        const auto isSetting = [](const XmlElement::Attribute& attribute) {
            return std::ranges::count(OBJECT_ATTRIBUTES, attribute.name) > 0;
        };
        // The attributes are shared out: with template="Row" x="5" label="Go", x stays a setting
        // of this object and label becomes a parameter. A template therefore cannot be given a
        // parameter named like one of OBJECT_ATTRIBUTES.
        XmlElement use = settings;
        std::erase_if(use.attributes,
                      [&](const auto& attribute) { return isSetting(attribute) || attribute.name == "template"; });
        ObjectPlan plan = Expand(*path, use, std::move(own.children), nesting + 1);

        std::erase_if(settings.attributes, std::not_fn(isSetting));
        // Added after the template's own settings, which keeps the order from the innermost file
        // outwards.
        plan.settings.push_back(std::move(settings));
        MergeComponents(plan, std::move(own.components));
        return plan;
    }

    static void MergeComponents(ObjectPlan& plan, std::vector<ObjectPlan::ComponentPlan> added) {
        // Only the template's components are searched, so two of one class added here stay
        // separate when the template has none. The end is kept as a count because push_back may
        // invalidate iterators.
        const auto inheritedCount = std::ssize(plan.components);
        // A component fresh from ExpandInside holds exactly one set of values, so front() is all
        // of it.
        const auto classOf = [](const ObjectPlan::ComponentPlan& component) { return component.front().element.name; };
        for (ObjectPlan::ComponentPlan& component : added) {
            const auto inheritedEnd = plan.components.begin() + inheritedCount;
            const auto same = std::ranges::find(plan.components.begin(), inheritedEnd, classOf(component), classOf);
            if (same != inheritedEnd)
                same->push_back(std::move(component.front()));
            else
                plan.components.push_back(std::move(component));
        }
    }

    void ExpandInside(const XmlElement& element, ObjectPlan& plan) {
        for (const XmlElement& child : element.children) {
            // Parameters were bound before the expansion began, so their declarations build
            // nothing.
            if (child.name == "Param" || !IsKept(child))
                continue;
            if (child.name == "Object")
                plan.children.push_back(ExpandObject(child));
            else if (child.name == "Repeat")
                ExpandRepeat(child, plan);
            else if (child.name == "Content")
                PlaceContent(plan.children);
            else if (!child.children.empty())
                throw Error("{}: the component <{}> cannot hold elements", child.place, child.name);
            else
                plan.components.push_back({{Filled(child), fileUse}});
        }
    }

    // The copies go straight into the surrounding plan, with no object around them. count="3" runs
    // with i as 0, 1 and 2; a missing, zero or negative count adds nothing.
    void ExpandRepeat(const XmlElement& repeat, ObjectPlan& plan) {
        std::string variable = "i";
        int count = 0;
        Fields fields;
        fields.Add("var", variable);
        fields.Add("count", count);
        Filled(repeat).ReadInto(fields);

        // Restoring the whole set afterwards gives back a parameter or an outer repeat's variable
        // that had the same name.
        const Parameters outer = parameters;
        for (int i = 0; i < count; ++i) {
            parameters.Set(variable, std::to_string(i));
            ExpandInside(repeat, plan);
        }
        parameters = outer;
    }

    void PlaceContent(std::vector<ObjectPlan>& children) {
        std::ranges::move(content, std::back_inserter(children));
        // The plans have been moved out, so a second <Content>, or a later pass of a repeat around
        // one, places nothing.
        content.clear();
    }

    // Runs on across all files, so two uses of one template get different numbers.
    static inline ObjectPlan::FileUse useCount = 0;

    const ObjectPlan::FileUse fileUse = useCount++;
    const std::string origin;
    std::vector<ObjectPlan> content;
    const int nesting;
    Parameters parameters;
};

} // namespace

const ObjectPlan& ObjectPlan::Of(const std::string& path) {
    static std::map<std::string, ObjectPlan> plans;
    const auto found = plans.find(path);
    // The expansion runs before plans[path] makes an entry, so a failure leaves no empty plan to
    // be found next time.
    return found != plans.end() ? found->second : plans[path] = FileExpander::Expand(path, {}, {}, 0);
}

} // namespace Engine
