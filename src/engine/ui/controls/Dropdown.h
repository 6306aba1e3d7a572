// One choice among several: a tap opens the list, and a tap on a row or anywhere else closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Actions.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Dropdown : public Component, public PointerHandler {
public:
    struct Option {
        std::string text;
        Sprite sprite = {};
    };

    void Bind(Binder& bind) override;

    const std::vector<Option>& Options() const { return options; }
    // Selects the first.
    void SetOptions(std::vector<Option> newOptions);
    int Value() const { return value; }
    // Calls `changed` when that makes a difference.
    void SetValue(int index);
    // Throws when there are no options.
    const Option& Selected() const { return options.at(value); }

    void OnPointerClick(const PointerEvent&) override;

    Actions changed;

private:
    friend class DropdownRow;
    void OnBound() override { ShowSelected(); }
    void OnHidden() override { Close(); }
    void Open();
    void Close();
    void ShowSelected();

    std::vector<Option> options;
    int value = 0;
    Ref<Object> caption;
    Template listTemplate;
    Template rowTemplate;
    Ref<Object> list;
};

}  // namespace engine
