#pragma once

#include <string>

#include "frame/SingletonComponent.h"

// Knows the game's store identifiers and opens its store page so that the player can write a
// review. The page's address is the settings store's "storeUrl" (engine::Platform); a "{0}" in
// it stands for the package identifier. No address set: nothing opens.
class ReviewManager : public SingletonComponent<ReviewManager> {
  public:
    static constexpr int DEFAULT_IOS_ID = 0;
    static constexpr const char* DEFAULT_ANDROID_ID = "org.kanjiquiz.game";

    int _iosID = DEFAULT_IOS_ID;  // the other mobile store's id: the scene sets it, nothing here reads it
    std::string _androidID = DEFAULT_ANDROID_ID;  // the package identifier in the store

    // A review can never be asked for inside the game: the result screen asks with its dialog.
    bool CanReviewInApp() const { return _canReviewInApp; }
    // Whether a store page is set at all; without one the result screen need not ask.
    static bool HasStorePage();
    // Opens the store page; the game keeps running. False when none is set or it could not be
    // handed to the browser (logged).
    bool RequestReview();

  protected:
    void Init() override;

  private:
    bool _canReviewInApp = false;
};
