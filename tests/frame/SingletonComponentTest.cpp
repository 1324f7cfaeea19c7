/*
 * Checks how SingletonComponent finds, initialises and guards its one instance, and that
 * ComponentWithInit initialises once. A singleton is set up by its creation step or by the first
 * Instance call, whichever comes first. The tests share the static instance of DiagMan, so they
 * also rely on it not outliving the scene of the test before.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "frame/SingletonComponent.h"
#include "support/TestLog.h"

namespace {

class DiagMan : public SingletonComponent<DiagMan> {
  public:
    int inits = 0;

  protected:
    // Calls the base Init first, then counts, so that a repeated initialisation would show.
    void Init() override {
        SingletonComponent::Init();
        ++inits;
    }
};

class Counter : public ComponentWithInit {
  public:
    int inits = 0;

  protected:
    void Init() override { ++inits; }
};

TEST(SingletonComponent, SecondInstanceIsReportedAndIgnored) {
    engine::Scene scene;
    DiagMan* first = scene.CreateObject("a")->AddComponent<DiagMan>();
    EXPECT_EQ(first->inits, 1);  // initialised by its own creation step
    TestLog::Expect("DiagMan is duplicated");
    DiagMan* second = scene.CreateObject("b")->AddComponent<DiagMan>();
    EXPECT_EQ(TestLog::Count("DiagMan is duplicated"), 1);
    EXPECT_EQ(DiagMan::Instance(), first);
    EXPECT_EQ(second->inits, 0);
    EXPECT_EQ(first->inits, 1);
}

TEST(SingletonComponent, MissingInstanceIsReportedAtEveryRequest) {
    engine::Scene scene;
    TestLog::Expect("DiagMan is nothing");
    EXPECT_EQ(DiagMan::Instance(), nullptr);
    EXPECT_EQ(DiagMan::Instance(), nullptr);
    EXPECT_EQ(TestLog::Count("DiagMan is nothing"), 2);
    // Made while hidden: no creation step yet, so the first request finds and initialises it.
    engine::GameObject* box = scene.CreateObject("DiagBox");
    box->SetActive(false);
    DiagMan* made = box->AddComponent<DiagMan>();
    box->SetActive(true);
    EXPECT_EQ(DiagMan::Instance(), made);
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(TestLog::Count("DiagMan is nothing"), 2);
}

TEST(SingletonComponent, DestroyedInstanceIsSearchedAgain) {
    engine::Scene scene;
    engine::GameObject* a = scene.CreateObject("a");
    a->AddComponent<DiagMan>();
    engine::GameObject* b = scene.CreateObject("b");
    b->SetActive(false);
    // Added while hidden, so its creation step waits and it is not reported as a duplicate of the
    // instance on a.
    DiagMan* spare = b->AddComponent<DiagMan>();
    engine::Destroy(a);
    // Destroy is deferred. Without this flush the old instance would still exist when b is shown.
    scene.FlushDestroys();
    b->SetActive(true);  // its creation step finds itself: no duplicate
    EXPECT_EQ(DiagMan::Instance(), spare);
    EXPECT_EQ(spare->inits, 1);
}

TEST(ComponentWithInit, InitRunsOnce) {
    engine::Scene scene;
    Counter* c = scene.CreateObject("c")->AddComponent<Counter>();
    // Unlike a singleton, a plain ComponentWithInit is not initialised by being created; it waits
    // for InitIfNeeded.
    EXPECT_EQ(c->inits, 0);
    c->InitIfNeeded();
    c->InitIfNeeded();
    EXPECT_EQ(c->inits, 1);
}

}  // namespace
