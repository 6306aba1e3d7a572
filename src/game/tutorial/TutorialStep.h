// One step of a tutorial, as its popup's file lists it: what is done, what the guide says, and what leads on.
#pragma once

#include "game/Prelude.h"
#include "game/app/text/LocalizationManager.h"

namespace game {

// How the guide begins a step: by jumping in, just speaking, or leaving.
enum class AnimatorStatus { Start, Speak, Out };

struct TutorialStep {
    void Bind(Binder& bind) {
        bind.Field("Function", Function);
        bind.Field("TextCode", TextCode);
        bind.Field("EnableNextStepBackground", EnableNextStepBackground);
        bind.Field("AutoNextStep", AutoNextStep);
        bind.Field("DisableCharacter", DisableCharacter);
        bind.Field("AnimatorStatus", AnimatorStatus);
        bind.Optional("Place", Place);
        bind.Field("EnableLog", EnableLog);
        bind.Field("LogName", LogName);
    }

    Actions Function;
    TextKey TextCode;
    // Whether a tap anywhere leads on.
    bool EnableNextStepBackground = true;
    bool AutoNextStep = false;
    bool DisableCharacter = false;
    game::AnimatorStatus AnimatorStatus = game::AnimatorStatus::Speak;
    // Where the guide goes, to keep clear of what the step is about. Without one he stays.
    Ref<Object> Place;
    bool EnableLog = false;
    std::string LogName;
};

}  // namespace game
