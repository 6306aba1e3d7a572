// Fills the text widget on its object with the words of its key, in the language of the moment it is made.
#pragma once

#include "game/Prelude.h"
#include "game/app/text/LocalizationManager.h"

namespace game {

class LocalizedText : public Component {
public:
    void Bind(Binder& bind) override;

    // An empty key leaves the widget's own text.
    void ReloadText();

    TextKey key;

protected:
    // Before anybody's OnCreated, so that what code writes into the widget is never overwritten.
    void OnBound() override { ReloadText(); }
};

}  // namespace game
