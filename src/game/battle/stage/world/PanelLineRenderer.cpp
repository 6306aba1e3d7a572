// A flickering beam for scenery: it runs level from a fire point, straight ahead, to the first thing in its way, and
// takes a new jagged shape ten times a second. It draws with the LineRenderer beside it.
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/Prelude.h"

namespace game {

// The aim is renewed each frame and the line only when the timer runs out, so the end markers
// follow a moving target at once and the drawn beam slightly later.
class PanelLineRenderer : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("layerMaskToIgnore", layerMaskToIgnore);
        bind.Field("FirePosTransform", FirePosTransform);
        bind.Optional("BeamStartPointObject", BeamStartPointObject);
        bind.Optional("BeamEndPointObject", BeamEndPointObject);
        bind.Field("timerTimeOut", timerTimeOut);
        bind.Field("BealStability", BealStability);
        bind.Action("ActivateBeam", [this] { ShowBeam(true); });
        bind.Action("InActivateBeam", [this] { ShowBeam(false); });
    }

protected:
    void OnCreated() override { lRend = object->Get<LineRenderer>(); }

    void Update() override {
        Aim();
        timer += Time::Delta();
        // The excess is dropped at the reset: with frames of 0.03 seconds, a limit of 0.1 is
        // passed at 0.12, and counting restarts from 0.
        if (timer <= timerTimeOut) return;
        timer = 0;
        CalculatePoints();
    }

private:
    // Two ends and the three shares in CalculatePoints; the two places must agree.
    static constexpr int pointsCount = 5;
    static constexpr float unobstructedLength = 100;

    // Hides the line and the markers only; aiming and the timer go on, so the beam is up to date
    // when it returns.
    void ShowBeam(bool isShown) {
        lRend->enabled = isShown;
        for (const auto& marker : {BeamStartPointObject, BeamEndPointObject}) {
            if (marker) marker->SetActive(isShown);
        }
    }

    void Aim() {
        const Vec3 start = FirePosTransform->Position();
        // The ray starts half a unit above the fire point, and groups named in the list do not
        // stop it.
        const auto hit = Physics::Raycast({start + Vec3(0, 0.5f, 0), object->Forward()}, [this](const Collider& each) {
            return std::ranges::count(layerMaskToIgnore, each.Group()) == 0;
        });
        const Vec3 end = hit ? hit->point : start + object->Forward() * unobstructedLength;
        transformPointA = start;
        // Only x and z come from the hit. The height stays that of the fire point, which keeps the
        // beam level.
        transformPointB = {end.x, start.y, end.z};
        if (BeamStartPointObject) BeamStartPointObject->SetPosition(transformPointA);
        if (BeamEndPointObject) BeamEndPointObject->SetPosition(transformPointB);
    }

    void CalculatePoints() {
        const auto jitter = [this] { return VisualRandom::Range(-randomness, randomness); };
        const float stretch = glm::distance(transformPointA, transformPointB) / pointsCount;
        lRend->textureScale.x = stretch;
        // Still uses the randomness of the previous shape, which is 0 the first time.
        lRend->textureOffset.x = jitter();
        // A beam 10 long has a stretch of 2, and with a stability of 10 the randomness is 2 / 10 /
        // 10, or 0.02. The stability must not be 0.
        randomness = stretch / (pointsCount * 2) / BealStability;

        lRend->points = {transformPointA};
        // Only the inner points are jittered, so the ends stay on their markers. On a beam 10 long
        // they lie near 2.5, 5 and 7.5.
        for (const float share : {0.25f, 0.5f, 0.75f}) {
            lRend->points.push_back(Lerp(transformPointA, transformPointB, share) + Vec3{jitter(), jitter(), jitter()});
        }
        lRend->points.push_back(transformPointB);
    }

    // The collider groups that it passes through.
    std::vector<std::string> layerMaskToIgnore{"Zone"};
    // Required, as Aim reads it every frame without a test; the two markers may be missing.
    Ref<Object> FirePosTransform;
    Ref<Object> BeamStartPointObject;
    Ref<Object> BeamEndPointObject;
    float timerTimeOut = 0.1f;
    // The higher, the calmer.
    float BealStability = 10;

    Ref<LineRenderer> lRend;
    Vec3 transformPointA{0};
    Vec3 transformPointB{0};
    float randomness = 0;
    float timer = 0;
};

REGISTER_COMPONENT(PanelLineRenderer);

}  // namespace game
