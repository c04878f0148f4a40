/*
 * Turns a cat's id into the path of its stock portrait, which one sprite then shows in whole or in
 * part.
 */
#include "economy/cats/CatImageView.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<CatImageView> registration;

Engine::Picture CatThumbnail(int catID) {
    // Cat 7 gives "Thumbnail/Cat/cat_0007": the id is padded with zeros to four digits.
    return Engine::Picture(fmt::format("Thumbnail/Cat/cat_{0:04}", catID));
}

void CatImageView::DeclareFields(Engine::Fields& fields) {
    fields.Add("tex", tex);
}

void CatImageView::Set(int catID) {
    tex->SetPicture(CatThumbnail(catID));
}

void CatImageView::SetFillAmount(float value) {
    tex->fill = value;
}
