/*
 * Turns chained setter calls into comma-separated kanji rows and loads them into the single
 * KanjiDB that the tests share. K starts a row, the setters fill its lists, Text writes it as one
 * line, and LoadBase joins the lines and feeds them to the base. Because there is one shared
 * instance, a later LoadBase call replaces what an earlier one put there.
 */
#pragma once

#include <string>
#include <vector>

#include "kanji/KanjiDB.h"

// Builds rows of the kanji resource for small test bases. Lists are written as the resource
// writes them: items joined by "|".
struct KanjiRow {
    int id = 0;
    std::string chr;
    int nen = 1;
    std::string on, kun, kunokuri, nanon, nankun;
    std::string e, d, eh, dh, s;       // compounds
    std::string ye, yd, yeh, ydh, ys;  // their readings
    std::string busyu = "b";
    int kaku = 5;
    int rare = 1;

    KanjiRow& On(std::string v) { return on = std::move(v), *this; }
    KanjiRow& Kun(std::string v) { return kun = std::move(v), *this; }
    KanjiRow& Okuri(std::string v) { return kunokuri = std::move(v), *this; }
    KanjiRow& NanOn(std::string v) { return nanon = std::move(v), *this; }
    KanjiRow& NanKun(std::string v) { return nankun = std::move(v), *this; }
    // Words and readings are set together because they are matched by position: the second word
    // takes the second reading.
    KanjiRow& E(std::string w, std::string y) { return e = std::move(w), ye = std::move(y), *this; }
    KanjiRow& D(std::string w, std::string y) { return d = std::move(w), yd = std::move(y), *this; }
    KanjiRow& EH(std::string w, std::string y) { return eh = std::move(w), yeh = std::move(y), *this; }
    KanjiRow& DH(std::string w, std::string y) { return dh = std::move(w), ydh = std::move(y), *this; }
    KanjiRow& S(std::string w, std::string y) { return s = std::move(w), ys = std::move(y), *this; }
    KanjiRow& Busyu(std::string v) { return busyu = std::move(v), *this; }
    KanjiRow& Kaku(int v) { return kaku = v, *this; }

    // Six single values come first, then fifteen lists in the fixed order below. An unset list
    // still writes its comma, so the later columns keep their place. Nothing is escaped, so a
    // value must hold no comma or line break.
    std::string Text() const {
        std::string out = std::to_string(id) + "," + chr + "," + busyu + "," + std::to_string(kaku) + "," +
                          std::to_string(nen) + "," + std::to_string(rare);
        for (const std::string* c :
             {&on, &kun, &kunokuri, &nanon, &nankun, &e, &d, &eh, &dh, &s, &ye, &yd, &yeh, &ydh, &ys})
            out += "," + *c;
        return out;
    }
};

inline KanjiRow K(int id, std::string chr, int nen = 1) {
    KanjiRow r;
    r.id = id;
    r.chr = std::move(chr);
    r.nen = nen;
    return r;
}

// Refills the one knowledge base with the rows, then builds the cumulative tables.
inline KanjiDB& LoadBase(const std::vector<KanjiRow>& rows) {
    KanjiDB& db = KanjiDB::instance();
    db.Clear();
    std::string text;
    for (const KanjiRow& r : rows)
        text += r.Text() + "\n";
    db.ReadKanjiText(text);
    db.CreateKanjiAllDB();
    return db;
}

// A null entry becomes "?" instead of being dereferenced.
inline std::string Chars(const KanjiDB::KanjiList& list) {
    std::string out;
    for (const Kanji* k : list)
        out += k ? k->chr : "?";
    return out;
}
