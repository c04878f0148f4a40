/*
 * Builds object trees from plans and copies existing ones, with components made by factories that
 * are registered under a name and a type. Both ways go through Assemble: objects and components
 * are first put together without hooks, then the components' fields are filled in, and at last the
 * tree is woken, or destroyed if a step throws. The fields come second so that a reference can
 * reach any part of the tree.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <typeindex>

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> byName;
    std::map<std::type_index, ComponentFactory> byType;
};

// Built on first use, so that registering works even during static initialisation, in whatever
// order the files come.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::unique_ptr<Component> MakeComponent(const XmlElement& element) {
    const auto found = GetRegistry().byName.find(element.name);
    if (found == GetRegistry().byName.end())
        throw Error("{}: unknown component <{}>", element.place, element.name);
    return found->second();
}

std::unique_ptr<Component> MakeAnother(const Component& component) {
    const auto found = GetRegistry().byType.find(typeid(component));
    if (found == GetRegistry().byType.end())
        throw Error("cannot copy {}: {} is not registered", component.Object().Path(), typeid(component).name());
    return found->second();
}

Fields FieldsOf(Component& component) {
    Fields fields;
    component.DeclareFields(fields);
    return fields;
}

// Widens the search from `from` to one ancestor after another, up to the root of the file that the
// path was written in, so objects outside that root do not match. A path with a leading slash gets
// one try, from the root of the scene.
SceneObject& Resolve(std::string_view path, SceneObject& from, const SceneObject* fileRoot) {
    for (SceneObject* scope = path.starts_with('/') ? &Scene::Root() : &from; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->FindNearest(path))
            return *found;
        if (scope == fileRoot)
            break;
    }
    throw Error("no object \"{}\"", path);
}

} // namespace

void RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) {
    if (!GetRegistry().byName.emplace(name, factory).second)
        throw Error("two components are named {}", name);
    // A type registered under a second name keeps its first factory for copying.
    GetRegistry().byType.emplace(type, factory);
}

template <class Steps>
SceneObject& TreeBuilder::Assemble(SceneObject* parent, Steps steps) {
    SceneObject& root = SceneObject::CreateUnborn(parent);
    try {
        steps(root);
        // Inside the try, since an OnCreated that throws must take the tree down as well.
        root.Wake();
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

SceneObject& TreeBuilder::Build(const ObjectPlan& plan, SceneObject* parent) {
    return Assemble(parent, [&](SceneObject& root) {
        TreeBuilder builder;
        builder.Fill(root, plan);
        for (const Unbound& next : builder.unbound)
            builder.Bind(*next.component, *next.plan);
    });
}

void TreeBuilder::Fill(SceneObject& object, const ObjectPlan& plan) {
    ApplySettings(object, plan);
    for (const ObjectPlan::FileUse file : plan.rootOf)
        fileRoots[file] = &object;
    // The first element of a component plan names the type. The values wait in `unbound` until the
    // whole tree exists.
    for (const ObjectPlan::ComponentPlan& component : plan.components)
        unbound.push_back({&object.AttachUnborn(MakeComponent(component.front().element)), &component});
    for (const ObjectPlan& child : plan.children)
        Fill(SceneObject::CreateUnborn(&object), child);
}

void TreeBuilder::ApplySettings(SceneObject& object, const ObjectPlan& plan) {
    Vec3 angles(0);
    float scale = 1;
    Fields fields;
    fields.Add("name", object.name);
    fields.Add("tag", object.tag);
    fields.Add("active", object.active);
    fields.AddEnum("layer", object.layer, {"Default", "UI"});
    fields.Add("x", object.localPosition.x);
    fields.Add("y", object.localPosition.y);
    fields.Add("z", object.localPosition.z);
    fields.Add("rx", angles.x);
    fields.Add("ry", angles.y);
    fields.Add("rz", angles.z);
    fields.Add("scale", scale);
    fields.Add("sx", object.localScale.x);
    fields.Add("sy", object.localScale.y);
    fields.Add("opacity", object.opacity);
    for (const XmlElement& settings : plan.settings)
        settings.ReadInto(fields);
    object.SetLocalAngles(angles);
    // `scale` multiplies the separate ones: sx 2 with scale 3 gives 6 for x, and 3 for y and z.
    object.SetLocalScale(object.localScale * scale);
}

void TreeBuilder::Bind(Component& component, const ObjectPlan::ComponentPlan& plan) const {
    bool enabled = true;
    Fields fields = FieldsOf(component);
    fields.Add("enabled", enabled);
    for (const ObjectPlan::FieldValues& values : plan) {
        // One component can have values from several files, and the paths in each are resolved
        // within the file they were written in.
        const SceneObject* fileRoot = fileRoots.at(values.writtenIn);
        const auto resolve = [&](std::string_view path) -> SceneObject& {
            return Resolve(path, component.Object(), fileRoot);
        };
        values.element.ReadInto(fields, {.resolve = resolve});
    }
    component.SetEnabled(enabled);
}

SceneObject& TreeBuilder::Copy(SceneObject& source, SceneObject* parent) {
    // Collected before Assemble adds the copy, which may land inside the source and would then be
    // listed too.
    const std::vector<Component*> components = source.FindAllBelow<Component>(Search::All);
    return Assemble(parent, [&](SceneObject& root) {
        Copies copies;
        Mirror(source, root, root, copies);

        // A reference to something within the source goes to its twin; others keep their target.
        const Links links{
            .counterpart = [&](Tracked* target) { return copies.contains(target) ? copies[target] : target; }};
        for (Component* component : components) {
            const Fields from = FieldsOf(*component);
            const Fields to = FieldsOf(static_cast<Component&>(*copies.at(component)));
            // Fields are paired by position, so DeclareFields must add the same ones in the same
            // order for both components.
            for (std::size_t i = 0; i < to.All().size(); ++i)
                to.All()[i]->CopyFrom(*from.All().at(i), links);
        }
    });
}

// `persistent` is not copied. The pose is written without InvalidatePose, since that of a new
// object is stale already.
void TreeBuilder::Mirror(SceneObject& source, SceneObject& copy, const SceneObject& copyRoot, Copies& copies) {
    copies[&source] = &copy;
    copy.name = source.name;
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.active = source.active;
    copy.opacity = source.opacity;
    copy.greyed = source.greyed;
    copy.localPosition = source.localPosition;
    copy.localRotation = source.localRotation;
    copy.localScale = source.localScale;

    for (const auto& component : source.components) {
        Component& twin = copy.AttachUnborn(MakeAnother(*component));
        twin.SetEnabled(component->IsEnabled());
        copies[component.get()] = &twin;
    }
    for (SceneObject* child : source.children) {
        // The copy may have been put inside what it copies.
        if (child != &copyRoot)
            Mirror(*child, SceneObject::CreateUnborn(&copy), copyRoot, copies);
    }
}

} // namespace Engine
