#pragma once

#include "play/QzLogicBase.h"

// A quiz mode whose own class has not been written yet: the base behaviour with the mode's
// configuration, so that plays, the catalogue and the saved record work with every type.
class QzStandIn : public QzLogicBase {
  public:
    QzType standInType() const { return type; }

  protected:
    friend class QzLogicBase;
    // kioku2: the memory quiz of the Kanji2 list.
    explicit QzStandIn(QzType type, bool kioku2 = false) : type(type), kioku2(kioku2) {}
    void Construct() override;

  private:
    QzType type;
    bool kioku2;
};
