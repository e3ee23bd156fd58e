#pragma once
#include <array>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/system/Delegate.h"

namespace tonvex {

// The per-frame scheduler of one level. While started it makes one pass over each of its eight
// lists on every frame event: one sequence handler in turn, then the bomb, blast, engine, move,
// tween (every fourth frame), brick-explosion and death lists.
//
// Lists are walked live by position, re-reading the size before each call: an entry appended
// during a walk runs in that walk, and the entry that moves into the place of one removed during
// the walk waits for the next frame. clearEngine() swaps in new lists; a walk under way finishes
// over the list it started with. Nothing is allocated per frame.
//
// It is a sprite that is never added to the display: it hears the frame event while started.
class GameEngine : public rt::Sprite {
public:
    using Handler = rt::Delegate<>;
    // A move slot: its owner changes what runs by replacing element 0, without registering again.
    using MoveHolder = std::array<Handler, 1>;
    using MoveHolderPtr = std::shared_ptr<MoveHolder>;

    GameEngine();
    ~GameEngine() override;

    // A handler that keeps its object alive while it stands in a list, for objects that nothing
    // else holds while they run (a kicked bomb, a breaking box, a knock-out's closing step).
    // Its identity is the object: key(object) finds it again.
    template <class T>
    static Handler owning(const std::shared_ptr<T>& object, void (T::*method)()) {
        return Handler::fromFunction([object, method] { ((*object).*method)(); }, object.get());
    }
    static Handler key(const void* object) { return Handler::fromFunction(nullptr, object); }

    // Number of sequence handlers, kept by their add and remove operations.
    int seqLength = 0;

    bool pauseGame() const { return pauseGame_; }
    void pauseGame(bool on) { pauseGame_ = on; }

    void addSeqEngineHandler(const Handler& fn);
    void removeSeqEngineHandler(const Handler& fn);
    void addBombHandler(const Handler& fn);
    void removeBombHandler(const Handler& fn);
    void addBlast(const Handler& fn);
    void removeBlast(const Handler& fn);
    // Removes every blast entry that is the given bomb's `ended`.
    template <class B>
    void removeBlastHandler(B* bomb) {
        if (bomb) removeAll(*lists_.blast, Handler(bomb, &B::ended));
    }
    void addEngineHandler(const Handler& fn);
    void removeEngine(const Handler& fn);
    bool hasEngine(const Handler& fn) const;
    void addMovHandler(const MoveHolderPtr& holder);
    void removeMoveHandler(const MoveHolderPtr& holder);
    void addTweenHandler(const Handler& fn);
    void removeTweenHandler(const Handler& fn);
    bool hasTweenEngine(const Handler& fn) const;
    void addBrickExplosionHandler(const Handler& fn);
    void removeBrickExplosionHandler(const Handler& fn);
    void addDeadHandler(const Handler& fn);
    void removeDeadHandler(const Handler& fn);

    void start();
    void stop();
    // New empty lists; the sequence length and index are left as they are.
    void clearEngine();
    void dispose();

    // One frame's passes, as a frame event runs them (does nothing while pauseGame is set).
    void frame();

private:
    using HandlerList = std::vector<Handler>;
    using MoveList = std::vector<MoveHolderPtr>;
    struct Lists {
        std::shared_ptr<HandlerList> seq, bomb, blast, engine, tween, brick, dead;
        std::shared_ptr<MoveList> move;
    };
    static Lists makeLists();
    static void walk(const std::shared_ptr<HandlerList>& list);
    static void removeFirst(HandlerList& list, const Handler& fn);
    static void removeAll(HandlerList& list, const Handler& fn);
    static bool contains(const HandlerList& list, const Handler& fn);

    void onEnterFrame(rt::Event& event);

    Lists lists_;
    std::size_t seqIndex_ = 0;
    int frameCounter_ = 0;
    bool pauseGame_ = true;
};

using GameEnginePtr = std::shared_ptr<GameEngine>;

}  // namespace tonvex
