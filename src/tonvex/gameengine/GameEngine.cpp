/*
 * Keeps the level's per-frame handlers in eight lists and runs them in a fixed order, so bomb
 * handlers run before the blast and move handlers of the same frame. Objects register and
 * unregister through add and remove pairs, which differ in how they treat duplicates. pauseGame_
 * is tested once, at the top of frame(), so a stop() called by a handler still lets that frame's
 * passes finish. After clearEngine(), the passes still to come in that frame find the new empty
 * lists.
 */
#include "tonvex/gameengine/GameEngine.h"

#include <algorithm>

namespace tonvex {

GameEngine::GameEngine() : lists_(makeLists()) {}

GameEngine::~GameEngine() = default;

GameEngine::Lists GameEngine::makeLists() {
    Lists l;
    l.seq = std::make_shared<HandlerList>();
    l.bomb = std::make_shared<HandlerList>();
    l.blast = std::make_shared<HandlerList>();
    l.engine = std::make_shared<HandlerList>();
    l.tween = std::make_shared<HandlerList>();
    l.brick = std::make_shared<HandlerList>();
    l.dead = std::make_shared<HandlerList>();
    l.move = std::make_shared<MoveList>();
    return l;
}

bool GameEngine::contains(const HandlerList& list, const Handler& fn) {
    return std::find(list.begin(), list.end(), fn) != list.end();
}

void GameEngine::removeFirst(HandlerList& list, const Handler& fn) {
    auto it = std::find(list.begin(), list.end(), fn);
    if (it != list.end()) list.erase(it);
}

void GameEngine::removeAll(HandlerList& list, const Handler& fn) {
    list.erase(std::remove(list.begin(), list.end(), fn), list.end());
}

// An empty or already listed handler is ignored and not counted.
void GameEngine::addSeqEngineHandler(const Handler& fn) {
    if (!fn || contains(*lists_.seq, fn)) return;
    lists_.seq->push_back(fn);
    ++seqLength;
}

void GameEngine::removeSeqEngineHandler(const Handler& fn) {
    HandlerList& list = *lists_.seq;
    auto it = std::find(list.rbegin(), list.rend(), fn);
    if (it == list.rend()) return;
    // base() alone points one past the match, so the iterator is advanced first. In [a, b], a
    // match on b has its base() at end(), which cannot be erased.
    list.erase(std::next(it).base());
    --seqLength;
}

// There is no duplicate check: a handler added twice runs twice a frame, and one
// removeBombHandler() call takes off only one of the two.
void GameEngine::addBombHandler(const Handler& fn) {
    if (fn) lists_.bomb->push_back(fn);
}

void GameEngine::removeBombHandler(const Handler& fn) {
    removeFirst(*lists_.bomb, fn);
}

void GameEngine::addBlast(const Handler& fn) {
    if (fn) lists_.blast->push_back(fn);
}

// Duplicates are allowed in this list too, but one call here removes them all.
void GameEngine::removeBlast(const Handler& fn) {
    removeAll(*lists_.blast, fn);
}

void GameEngine::addEngineHandler(const Handler& fn) {
    if (fn && !contains(*lists_.engine, fn)) lists_.engine->push_back(fn);
}

void GameEngine::removeEngine(const Handler& fn) {
    removeFirst(*lists_.engine, fn);
}

bool GameEngine::hasEngine(const Handler& fn) const {
    return contains(*lists_.engine, fn);
}

// Slots are compared by handle, not by the handler inside, so a slot whose element 0 has changed
// is still recognised.
void GameEngine::addMovHandler(const MoveHolderPtr& holder) {
    MoveList& list = *lists_.move;
    if (holder && std::find(list.begin(), list.end(), holder) == list.end()) list.push_back(holder);
}

void GameEngine::removeMoveHandler(const MoveHolderPtr& holder) {
    MoveList& list = *lists_.move;
    auto it = std::find(list.begin(), list.end(), holder);
    if (it != list.end()) list.erase(it);
}

void GameEngine::addTweenHandler(const Handler& fn) {
    if (fn && !contains(*lists_.tween, fn)) lists_.tween->push_back(fn);
}

void GameEngine::removeTweenHandler(const Handler& fn) {
    removeFirst(*lists_.tween, fn);
}

bool GameEngine::hasTweenEngine(const Handler& fn) const {
    return contains(*lists_.tween, fn);
}

void GameEngine::addBrickExplosionHandler(const Handler& fn) {
    if (fn) lists_.brick->push_back(fn);
}

void GameEngine::removeBrickExplosionHandler(const Handler& fn) {
    removeFirst(*lists_.brick, fn);
}

void GameEngine::addDeadHandler(const Handler& fn) {
    if (fn) lists_.dead->push_back(fn);
}

void GameEngine::removeDeadHandler(const Handler& fn) {
    removeFirst(*lists_.dead, fn);
}

void GameEngine::start() {
    addEventListener(rt::Event::ENTER_FRAME, this, &GameEngine::onEnterFrame);
    pauseGame_ = false;
}

// The flag also holds back frame() when it is called directly instead of through the event.
void GameEngine::stop() {
    removeEventListener(rt::Event::ENTER_FRAME, this, &GameEngine::onEnterFrame);
    pauseGame_ = true;
}

void GameEngine::clearEngine() {
    lists_ = makeLists();
    removeEventListener(rt::Event::ENTER_FRAME, this, &GameEngine::onEnterFrame);
}

void GameEngine::dispose() {
    stop();
    clearEngine();
}

void GameEngine::onEnterFrame(rt::Event&) {
    frame();
}

void GameEngine::walk(const std::shared_ptr<HandlerList>& list) {
    // `list` is a copy of the handle: it stays alive even when clearEngine replaces the member.
    for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]();
}

void GameEngine::frame() {
    if (pauseGame_) return;
    auto self = strongRef();  // a handler may drop the scheduler's last owner

    if (seqLength > 0) {
        std::shared_ptr<HandlerList> seq = lists_.seq;
        // seqLength can exceed the list's size after clearEngine(), which leaves the count alone;
        // a turn past the end runs nothing.
        if (seqIndex_ < seq->size()) (*seq)[seqIndex_]();
        // With three handlers the index goes 0, 1, 2, 0, so each runs every third frame.
        if (++seqIndex_ >= static_cast<std::size_t>(seqLength)) seqIndex_ = 0;
    }
    walk(std::shared_ptr<HandlerList>(lists_.bomb));
    walk(std::shared_ptr<HandlerList>(lists_.blast));
    walk(std::shared_ptr<HandlerList>(lists_.engine));
    {
        std::shared_ptr<MoveList> moves = lists_.move;
        for (std::size_t i = 0; i < moves->size(); ++i) {
            MoveHolderPtr holder = (*moves)[i];  // the slot's function may unregister the slot
            (*holder)[0]();
        }
    }
    // The counter starts at 0 and rises at the end of each frame, so it first reads 4 in the fifth
    // frame. Reset here and raised to 1 below, it reads 4 again in the ninth, then in the
    // thirteenth.
    if (frameCounter_ == 4) {
        frameCounter_ = 0;
        walk(std::shared_ptr<HandlerList>(lists_.tween));
    }
    walk(std::shared_ptr<HandlerList>(lists_.brick));
    walk(std::shared_ptr<HandlerList>(lists_.dead));
    ++frameCounter_;
}

}  // namespace tonvex
