#pragma once

#include <memory>
#include <span>
#include <vector>

#include "frame/AppType.h"
#include "frame/Level.h"
#include "frame/QzType.h"
#include "play/QzLogicBase.h"

// The quiz catalogue of the edition: one object per quiz mode, the collection-challenge mode of
// the kanji editions and the level list. Filled once by Create at start-up, then only read; it
// owns every mode and level for the whole run, plays refer to them.
class QzDat {
  public:
    static const std::vector<QzType> qzListSansu;
    static const std::vector<QzType> qzListKanji;

    std::vector<QzLogicBase*> list;    // the edition's modes in list order
    QzLogicBase* getChance = nullptr;  // none in the arithmetic edition
    std::vector<const Level*> lvList;  // a level's index is its place here

    static QzDat& instance();

    // Fills the catalogue for Sansu, Kanji or Kanji2; any other edition is logged and left empty.
    // A second call replaces the first (tests).
    void Create(AppType appType);
    AppType appType() const { return edition; }

    // A new mode object for the type; none for None, any other value and a type whose class
    // registered no maker (logged).
    static std::unique_ptr<QzLogicBase> GetQuiz(QzType type);

    // Each mode's source registers the maker of its class once (a static initialiser). The Kanji2
    // list may have a class of its own for a type.
    using Maker = std::unique_ptr<QzLogicBase> (*)();
    static bool RegisterMode(QzType type, Maker make);
    static bool RegisterKanji2Mode(QzType type, Maker make);
    static const std::vector<QzType>* GetQzTypeListFromAppType(AppType appType);

    // The quizzes of a new play in random order; enabledList is indexed by QzType value. Empty
    // when no mode is enabled.
    std::vector<QzLogicBase*> CreateShuffleList(const Level* lv, std::span<const bool> enabledList,
                                                int disabledCount) const;
    // For each type the first mode of `list` with it, or none in its place.
    std::vector<QzLogicBase*> CreateListFromTypes(const std::vector<QzType>& qzTypes) const;
    std::vector<QzLogicBase*> CreateOneList(QzType qzType) const;
    // Shows the props of the mode of that id and hides the others (-1: hides all).
    void ShowHideQzProps(int qzId);

  private:
    static std::unique_ptr<QzLogicBase> GetKanji2Quiz(QzType type);
    AppType edition = AppType::Kanji;
    std::vector<std::unique_ptr<QzLogicBase>> owned;
    std::vector<std::unique_ptr<Level>> ownedLevels;
};
