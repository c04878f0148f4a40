#include "desktop/SystemCard.h"

#include "engine/host/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"

namespace Desktop {

static const Engine::Registration<SystemCard> registration;

void SystemCard::ShowNotice(std::string_view topic, std::string_view detail) {
    SystemCard& card = Create(topic, detail);
    card.button->onClick = [&card] { card.Dismiss(); };
}

void SystemCard::ShowFor(float realSeconds, std::string_view topic) {
    SystemCard& card = Create(topic, "");
    card.button->Hide();
    card.StartRoutine(Engine::After(Engine::RealSeconds(realSeconds), [&card] { card.Dismiss(); }));
}

bool SystemCard::TakeBackKey() {
    const std::vector<SystemCard*> cards = Engine::Scene::FindAll<SystemCard>();
    if (cards.empty())
        return false;
    if (cards.back()->button->IsLive())
        cards.back()->Dismiss();
    return true;
}

void SystemCard::DeclareFields(Engine::Fields& fields) {
    fields.Add("title", title);
    fields.Add("body", body);
    fields.Add("button", button);
}

void SystemCard::OnCreated() {
    Engine::Application::AddCover();
}

void SystemCard::OnDestroyed() {
    Engine::Application::RemoveCover();
}

SystemCard& SystemCard::Create(std::string_view topic, std::string_view detail) {
    Engine::SceneObject& object = Engine::Template("Desktop/SystemCard").Instantiate();
    object.KeepAcrossScenes();
    auto& card = object.Get<SystemCard>();
    card.title->SetKey(fmt::format("{}.title", topic));
    card.body->SetKey(fmt::format("{}.body", topic), detail);
    return card;
}

void SystemCard::Dismiss() {
    Object().Destroy();
}

} // namespace Desktop
