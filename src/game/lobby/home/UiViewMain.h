// The home screen, under every other view of the lobby: who the player is, their deck on its stage, the three boxes
// that runs fill, and the ways into the two leagues.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class ButtonPreset;
class CardRewardGauge;
class EmblemItem;
class IconBurst;
class UserData;

class UiViewMain : public Singleton<UiViewMain, UIView> {
public:
    // Offers the day's reward, at most once a start and a day. It needs no home screen.
    static void UpdateEvent();

    void Bind(Binder& bind) override;
    // Also pays the reward of a finished run.
    void UpdateContent() override;

    void RefreshEmblem();
    void RefreshKingHeadBuff();
    // Marks that preset's tab, and rebuilds the models.
    void RefreshPresetModel(int index);
    void RefreshPresetModel();

    // These ignore a place on which no model stands.
    void PlayAttackAnimation(int index);
    void RotatePresetModel(int index, float amount);
    void ResetPresetModelRotation(int index);

    // The boss league's progress, which its own view writes.
    Ref<Text> TextPWorldProgressStatus;

private:
    // A place on the stage.
    struct PresetModel {
        Ref<Object> anchor;
        Quat rest;
        Ref<Animator> animator;
        Tween turningBack;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() override;

    void ResumeTutorial();
    // Offers what the day holds, the calendar first.
    void Greet();
    // A calendar that lands after the greeting is offered at once when nothing covers the home screen.
    void OfferLateCalendar();
    void ShowBossTicket(bool held);
    void ReportInterruptedRun();
    void RefreshRank();
    void RefreshGauges();
    void UpdateRoyalDueDate();
    void OpenGauge(const CardRewardGauge& gauge, int UserData::*points);
    void PlaySpecialCardReward();
    void PlayIncreaseSpecialCardRewardTextAnimation(int startValue, int endValue);
    PresetModel* PlacedModel(int index);

    // Shown with and without a boss ticket: the scenery, and each league's real or stand-by button.
    std::vector<Ref<Object>> withBossTicket;
    std::vector<Ref<Object>> withoutBossTicket;
    Ref<Text> textPKingHeadBuff;
    bool greeted = false;

    Ref<EmblemItem> emblemItem;
    Ref<Image> imageRank;
    Ref<Text> textNickName;
    Ref<Text> textLevel;
    Ref<Text> textPGaugeRank;
    Ref<Image> imageGaugeRank;

    Ref<CardRewardGauge> buttonCardReward;
    Ref<CardRewardGauge> buttonPremiumCardReward;
    Ref<CardRewardGauge> buttonSpecialCardReward;
    Ref<IconBurst> specialCardRewardParticleParent;
    Ref<Object> imageLock;
    Ref<Object> panelRoyalTimer;
    Ref<Text> TextPRoyalDueDate;

    std::vector<Ref<ButtonPreset>> btnPreset;
    std::vector<Ref<Object>> transformPresetModelPosition;
    std::vector<PresetModel> presetModels;
    Color TeamColor;
};

}  // namespace game
