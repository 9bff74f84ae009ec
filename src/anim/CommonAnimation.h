#pragma once
// Short-lived effects put straight on the running scene: the game-wide toast
// and the blur effects of attacks. Every node they add is removed when its
// effect ends.
#include <string>

namespace eng {
class Node;
}
class XObj;

class CommonAnimation {
public:
    // Tags of the scene children the toasts use.
    static constexpr int kToastContainerTag = 1001;
    static constexpr int kToastContainerZ = 20;
    static constexpr int kDelayedToastTag = 1002;
    static constexpr float kToastSeconds = 0.7f;

    // One line, 50 px above the centre, for 0.7 s; the text already on screen
    // is not shown again until it ends. The flag changes nothing.
    static void flashString(const std::string& text, bool flag);
    static void delayedFlashString(const std::string& text, float delaySeconds);
    static void flashString1(const std::string& text);
    // Last action of a toast: node is the toast's label.
    static void endString(eng::Node* node, int tag);
    static void releaseNode(eng::Node* node);

    // A blurred snapshot of the whole scene (one stage blur at a time).
    static void createStageBlurEffect(XObj* object, bool faint, float ignored);
    // A blurred copy of one object's sprite node.
    static void createObjBlurEffect(eng::Node* objectSprite, bool additive, float duration);
    // A shaking or sliding blurred snapshot centred on the object.
    static void createStageBlurMoveEffect(XObj* object, bool shake);
    static void stageBlurCallback(eng::Node* node, int tag);
    static void objBlurCallback(eng::Node* node, int tag);
    static void stageBlurMoveCallback(eng::Node* node, int tag);

    static void showGoGoAnimation() {}
    static void hideGoGoAnimation() {}

    static std::string lastString;
    static int static_string_num;  // holder tag, 1-101
    static bool isInEffet;         // a stage blur is on screen
    static int objEffectIdx;       // 1001-2000
    static int stageEffectIdx;     // 2001-3001
};
