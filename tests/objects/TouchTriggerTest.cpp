// The hero walking into map objects on the first demo stage: an invisible
// trigger object (no frames, so it keeps row 255 for good) starts its touch
// script; an animated NPC that is hidden (row 255) is passed over.
#include "GameFixture.h"

#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/GameShare.h"

namespace {

class TouchTrigger : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g = newGameOnFirstMap();
        ASSERT_NE(g, nullptr);
        // The demo stage has only script 0: give it a script 1 of one touch
        // word of any condition (a value setter: it runs and ends).
        savedScripts = g->scriptWords;
        savedCount = g->nScriptCount;
        g->scriptWords = new int32_t*[2]{savedScripts ? savedScripts[0] : nullptr,
                                         new int32_t[1]{static_cast<int32_t>((4u << 28) | (2u << 20) | 7u)}};
        g->nScriptCount = 2;
        g->player->setAction(1, 0, 0, false);
        g->setStatus(GS_PLAY);
    }
    void TearDown() override {
        if (g) {
            if (trigger) g->vecNpcs->removeElement(trigger);
            for (int i = g->triggerQueue->size() - 1; i >= 0; --i) {
                delete static_cast<GameShare*>(g->triggerQueue->elementAt(i));
                g->triggerQueue->removeElementAt(i);
            }
            if (g->scriptWords != savedScripts) {
                delete[] g->scriptWords[kScript];
                delete[] g->scriptWords;
                g->scriptWords = savedScripts;
                g->nScriptCount = savedCount;
            }
        }
        if (trigger) deleteXObj(trigger);
        GameFixture::TearDown();
    }
    // A light map object on the cell as the map loader makes one for a spawn
    // kind without an NPC: no frames, the script index as its spawn kind.
    void placeTrigger(int col, int row) {
        trigger = new XObj(g);
        trigger->init(false);
        trigger->setData(col, row, nullptr, 0, kScript, 0);
        g->vecNpcs->insertElementAt(trigger, 0);   // met before any monster
    }
    // The hero's move that centres its body box on the trigger's point, objects only.
    XObj* heroStepsOnto() {
        const int8_t* box = g->player->bodyBox;
        const int dx = -(box[0] + box[2]) / 2, dy = -(box[1] + box[3]) / 2;
        return g->passAble(trigger->attrs[0] + dx, trigger->attrs[1] + dy, 0, 0, g->player, true, nullptr, 1);
    }
    static constexpr int kScript = 1;
    Games* g = nullptr;
    XObj* trigger = nullptr;
    int32_t** savedScripts = nullptr;
    int savedCount = 0;
};

TEST_F(TouchTrigger, InvisibleTriggerObjectStartsItsTouchScript) {
    placeTrigger(4, 8);
    ASSERT_EQ(trigger->state[7], kNoRow) << "placement leaves a frameless object on row 255";
    EXPECT_EQ(heroStepsOnto(), trigger);
    ASSERT_EQ(g->triggerQueue->size(), 1);
    auto* record = static_cast<GameShare*>(g->triggerQueue->elementAt(0));
    EXPECT_EQ(record->nScriptIndex, kScript);
    EXPECT_EQ(record->nKind, TK_TOUCH);
    EXPECT_EQ(g->getStatus(), GS_SCRIPT);
    EXPECT_EQ(disp->nGameReturnStatus, GS_PLAY);
}

TEST_F(TouchTrigger, TriggerWithoutATouchWordIsWalkedPast) {
    placeTrigger(4, 8);
    g->scriptWords[kScript][0] = static_cast<int32_t>((7u << 28) | (2u << 20));   // a talk word only
    EXPECT_EQ(heroStepsOnto(), nullptr);
    EXPECT_EQ(g->triggerQueue->size(), 0);
    EXPECT_EQ(g->getStatus(), GS_PLAY);
}

TEST_F(TouchTrigger, HiddenAnimatedObjectIsNotTouched) {
    placeTrigger(4, 8);
    // The same object with frames but no row is hidden or dead: not active.
    trigger->frames = disp->nClassFrames[3];
    trigger->state[7] = kNoRow;
    EXPECT_FALSE(trigger->isActive());
    EXPECT_EQ(heroStepsOnto(), nullptr);
    EXPECT_EQ(g->triggerQueue->size(), 0);
    trigger->frames = nullptr;
    EXPECT_TRUE(trigger->isActive());
}

}  // namespace
