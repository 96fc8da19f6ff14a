#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;
class QTimer;

namespace tabrix {

// Spelling of one interface language through hunspell and the system's dictionaries, plus the words
// the author added (a per-user list, one word a line). One checker per language for the whole run.
// Some dictionaries take seconds to load (Basque), so they load on a thread of their own: until one is
// ready every word counts as correct, and `changed` tells when it is.
class SpellChecker : public QObject {
    Q_OBJECT
  public:
    // The checker of a LanguageCode ("ENG"); one without a dictionary for codes that have none
    // (Asturian) or whose dictionary is not installed.
    static SpellChecker& forLanguage(const QString& code);
    // The checker of the current interface language.
    static SpellChecker& forInterface();
    // The dictionary file stem of a LanguageCode ("en_US"), "" when the language has none.
    static QString dictionaryName(const QString& code);

    ~SpellChecker() override;

    const QString& code() const { return code_; }
    // The language has a dictionary on this computer (it may still be loading).
    bool hasDictionary() const { return !dictionaryBase_.isEmpty(); }
    // The dictionary is loaded and words are checked.
    bool ready() const { return dictionary_ != nullptr; }
    // Without a dictionary every word is correct.
    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // Keeps the word as correct from now on, in this run and the next ones.
    void addWord(const QString& word);
    // The author's list of this language.
    QString wordListPath() const;

  signals:
    // The words taken as correct changed: what was marked needs a new look.
    void changed();

  private:
    explicit SpellChecker(const QString& code);
    // On the main thread: takes the dictionary once the loading thread has made it.
    void takeLoaded();
    struct Loading;
    std::string encode(const QString& word) const;
    QString decode(const std::string& word) const;

    QString code_;
    QString dictionaryBase_;
    std::unique_ptr<Hunspell> dictionary_;
    // Shared with the loading thread, which may outlive the checker when the program ends meanwhile.
    std::shared_ptr<Loading> loading_;
    QTimer* poll_ = nullptr;
    bool utf8_ = true;
    QByteArray encoding_;
};

} // namespace tabrix
