// Counts heap allocations made by this thread so the scheduler's frame can be checked to make
// none. In its own program, since replacing the global operator new turns off the sanitizer's
// allocation-mismatch checks for every test linked with it: under the sanitizer the count comes
// from its allocation hook instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "tonvex/gameengine/GameEngine.h"

#if defined(__SANITIZE_ADDRESS__)
#define TONVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TONVEX_ASAN 1
#endif
#endif

namespace {
thread_local long allocations = 0;
}

#ifdef TONVEX_ASAN
// The sanitizer runtime's hook; declared here because GCC installs no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(  // NOLINT(bugprone-reserved-identifier)
    void (*malloc_hook)(const volatile void*, std::size_t),
    void (*free_hook)(const volatile void*));

namespace {
void countMalloc(const volatile void*, std::size_t) {
    ++allocations;
}
void ignoreFree(const volatile void*) {}
// Before main, so the count covers the whole program like the replaced operators would.
[[maybe_unused]] const int hooked =
    __sanitizer_install_malloc_and_free_hooks(countMalloc, ignoreFree);
}  // namespace
#else
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

class Worker : public rt::Object {
public:
    void run() { ++runs; }
    int runs = 0;
};

}  // namespace

// A frame with handlers in every list (the tween list included) allocates nothing.
TEST(SchedulerFrame, AllocatesNothing) {
    using tonvex::GameEngine;
    auto engine = std::make_shared<GameEngine>();
    std::vector<std::shared_ptr<Worker>> workers;
    auto holder = std::make_shared<GameEngine::MoveHolder>();
    for (int i = 0; i < 8; ++i) workers.push_back(std::make_shared<Worker>());
    auto h = [&](int i) { return GameEngine::Handler(workers[i].get(), &Worker::run); };
    engine->addSeqEngineHandler(h(0));
    engine->addBombHandler(h(1));
    engine->addBlast(h(2));
    engine->addEngineHandler(h(3));
    (*holder)[0] = h(4);
    engine->addMovHandler(holder);
    engine->addTweenHandler(h(5));
    engine->addBrickExplosionHandler(h(6));
    engine->addDeadHandler(h(7));
    engine->start();

    const long before = allocations;
    for (int i = 0; i < 9; ++i) engine->frame();
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(workers[5]->runs, 2);  // frames 5 and 9 are tween frames
    EXPECT_EQ(workers[3]->runs, 9);
    engine->dispose();
}
