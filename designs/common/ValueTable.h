#pragma once
// A design's parameters as data: one row per value entry, saying how the entry's value text
// becomes a number (or stays a text), how grid units become the design's, which field takes it,
// what GetValue writes back and what else follows from it. The same rows serve GetValue and
// SetValue; the definition-line lists for the grid sit beside them. Each design fills the table
// with its own rules (how it finds a key, how strictly it reads a number, whether it multiplies by
// 0.01 or divides by 100): the table only carries them out.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

class ValueTable {
public:
    // How an entry's key finds its row.
    enum class Lookup {
        KeyHash,      // KeyHash of the key as written against KeyHash of each row's key
        UpperKeyHash, // the same over the upper-cased keys
        Text,         // the key as written equals the row's key
        UpperText,    // the upper-cased keys are equal
    };
    // How a value text becomes a number.
    enum class Read {
        Leading,      // the longest leading number, 0 when there is none; never refuses
        Strict,       // the whole text must be a number
        LeadingWhole, // Leading made whole, halves to even; refused when it does not fit 32 bits
        StrictWhole,  // Strict made whole, halves to even; refused when it does not fit 32 bits
    };
    // Grid units to the design's: centimetres become metres by x 0.01 or by / 100. The two differ
    // in the last bit, and some designs cut lengths to whole numbers afterwards.
    enum class Unit { Same, TimesHundredth, OverHundred };

    struct Convert {
        Read read = Read::Leading;
        Unit unit = Unit::Same;
        // A number (in the grid's unit) beyond this magnitude is refused: it would overflow the
        // drawing to infinity or keep the views busy for minutes.
        double maxMagnitude = std::numeric_limits<double>::infinity();
        // The number must lie strictly between these two.
        double above = -std::numeric_limits<double>::infinity();
        double below = std::numeric_limits<double>::infinity();
        // A larger number is stored as this one (counts).
        std::optional<double> atMost;
        // A smaller number is stored as this one.
        std::optional<double> atLeast;

        // A length in the grid's centimetres: refused beyond 1e6 cm.
        static Convert Length(Read read = Read::Leading, Unit unit = Unit::TimesHundredth);
        // A skew angle in degrees: strictly between 0 and 180.
        static Convert Angle(Read read = Read::Strict);
        // A count: whole, at most `most`.
        static Convert Count(double most, Read read = Read::LeadingWhole);
        // A whole number of 16 bits, as `read` reads it: beyond that range no value.
        static Convert Short(Read read);
    };

    // What a conversion did to the number it read, so that a value taken other than typed says why.
    enum class Change {
        None,      // kept as read
        MadeWhole, // made whole (halves to even)
        AtMost,    // held at the largest it takes
        AtLeast,   // held at the smallest it takes
    };
    // A converted number, in the design's unit, and what the conversion did to it.
    struct Converted {
        double number;
        Change change = Change::None;
    };

    // What a row's follow-up learns of the entry that reached it.
    struct Applied {
        bool adjust; // SetValue's AutoAdjust
        bool stored; // the value was taken (false when its conversion refused it)
    };

    struct Row {
        QString key;
        Convert convert;
        // Replaces `convert` when set: the number to store and what was done to it, or nothing to
        // refuse the value.
        std::function<std::optional<Converted>(const QString&)> custom;
        // Numeric rows store the converted number here.
        std::function<void(double)> store;
        // Text rows take the value text unconverted; false refuses it.
        std::function<bool(const QString&)> storeText;
        // Why a text row took a value other than typed (what it dropped of it), said once; empty
        // when it took the value as typed. A text row without it takes every text as typed.
        std::function<QString(const QString&)> textReason;
        // The value GetValue writes; a row without one is not reported.
        std::function<QString()> report;
        // Runs after an entry reached the row, whether its value was stored or refused; it
        // decides itself what a refused value means.
        std::function<void(const Applied&)> then;
    };

    struct Options {
        Lookup lookup = Lookup::KeyHash;
        // A key that reads as a number dispatches by that number (made whole) instead of its hash.
        bool numericKeys = false;
        // An entry with a second "=" is skipped; otherwise the pieces after it are ignored.
        bool refuseExtraPieces = false;
        // An entry of a known key without "=" still runs the row's follow-up when adjusting, as a
        // value the row refused does; otherwise it is skipped whole.
        bool adjustWithoutValue = false;
    };

    ValueTable();
    explicit ValueTable(Options options);

    // Rows in GetValue's order.
    void Add(Row row);
    // A length in metres shown in centimetres (x 100).
    static Row Length(const QString& key, double& field);
    static Row Length(const QString& key, double& field, Convert convert);
    // A number stored and shown as it is.
    static Row Plain(const QString& key, double& field);
    static Row Plain(const QString& key, double& field, Convert convert);
    // A whole number.
    static Row Count(const QString& key, int32_t& field, Convert convert);
    // A text stored and shown as typed.
    static Row Text(const QString& key, QString& field);

    // The number a value text gives under `convert` and what the conversion did to it, or nothing
    // when it is refused.
    static std::optional<Converted> Conversion(const Convert& convert, const QString& text);
    // Conversion's number alone.
    static std::optional<double> Number(const Convert& convert, const QString& text);
    // What holding a number `read` as `whole` (read made whole, or read itself) and then as `kept`
    // did: a bound that applied says more than the whole number it was applied to.
    static Change ChangeOf(double read, double whole, double kept);

    // Applies the entries in order. An entry without a key, without a value (no "=") unless the
    // options run its follow-up, or whose key finds no row changes nothing. A value that its row
    // refuses, or takes other than it was given, is told to the platform's refusal sink with what
    // the row holds afterwards.
    void SetValue(const QStringList& vData, bool adjust) const;
    QStringList GetValue() const;

    // The definition-line lists by key; a key without a list gives `otherwise`.
    void SetParamLists(std::map<int32_t, QStringList> lists, QStringList otherwise = {});
    QStringList GetParam(int32_t key) const;
    // The pick key the grid gives the row of `key` in list 0 (its code, else the hash of the
    // upper-cased key); -1 when list 0 has no such row.
    int32_t PickKey(const QString& key) const;

    const std::vector<Row>& Rows() const { return m_rows; }

private:
    const Row* Find(const QString& key) const;
    // Applies one value to its row and tells the refusal sink when it was not taken as given.
    void Apply(const Row& row, const QString& key, const QString& value, bool adjust) const;
    int32_t HashOf(const QString& key) const;

    Options m_options;
    std::vector<Row> m_rows;
    std::vector<int32_t> m_hashes; // of each row's key, as the lookup computes it
    std::map<int32_t, QStringList> m_lists;
    QStringList m_otherwise;
};
