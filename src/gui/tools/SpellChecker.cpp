#include "tools/SpellChecker.h"

#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
#include "shared/InterfaceTexts.h"
#include "util/FileIO.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <QTimer>

#include <atomic>
#include <map>
#include <thread>

namespace tabrix {

struct SpellChecker::Loading {
    std::unique_ptr<Hunspell> dictionary;
    std::atomic<bool> done{false};
};

namespace {

// Where Debian's dictionary packages put their files.
const char* const kDictionaryFolders[] = {"/usr/share/hunspell", "/usr/share/myspell/dicts",
                                          "/usr/share/myspell"};

} // namespace

QString SpellChecker::dictionaryName(const QString& code) {
    static const std::map<QString, QString> names = {
        {"ESP", "es_ES"}, {"GAL", "gl_ES"}, {"CAT", "ca_ES"},          {"EUS", "eu_ES"},
        {"POR", "pt_PT"}, {"ENG", "en_US"}, {"FRA", "fr_FR"},          {"ITA", "it_IT"},
        {"DEU", "de_DE"}, {"BRA", "pt_BR"}, {"VAL", "ca_ES-valencia"},
        // Asturian: Debian has no hunspell dictionary for it.
    };
    const auto it = names.find(code);
    return it == names.end() ? QString() : it->second;
}

SpellChecker& SpellChecker::forLanguage(const QString& code) {
    // Made once per language and kept to the end of the run; never destroyed, as a checker's timer must
    // not outlive the application object, which ends before static objects do.
    static auto* checkers = new std::map<QString, SpellChecker*>;
    SpellChecker*& checker = (*checkers)[code];
    if (!checker) checker = new SpellChecker(code);
    return *checker;
}

SpellChecker& SpellChecker::forInterface() {
    const int index = interfaceLanguage().languageIndex();
    return forLanguage(
        QString::fromLatin1(languageCode(index).data(), static_cast<qsizetype>(languageCode(index).size())));
}

SpellChecker::SpellChecker(const QString& code) : code_(code) {
    const QString name = dictionaryName(code);
    if (name.isEmpty()) return;
    for (const char* folder : kDictionaryFolders) {
        const QString base = QString::fromLatin1(folder) + QLatin1Char('/') + name;
        if (QFileInfo::exists(base + QStringLiteral(".aff")) &&
            QFileInfo::exists(base + QStringLiteral(".dic"))) {
            dictionaryBase_ = base;
            break;
        }
    }
    if (dictionaryBase_.isEmpty()) return;
    loading_ = std::make_shared<Loading>();
    // Detached: a program closed while a large dictionary loads does not wait for it.
    std::thread([loading = loading_, aff = QFile::encodeName(dictionaryBase_ + QStringLiteral(".aff")),
                 dic = QFile::encodeName(dictionaryBase_ + QStringLiteral(".dic"))] {
        loading->dictionary = std::make_unique<Hunspell>(aff.constData(), dic.constData());
        loading->done.store(true, std::memory_order_release);
    }).detach();
    // The main thread looks now and then; the loading thread never touches a Qt object.
    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, &SpellChecker::takeLoaded);
    poll_->start();
}

SpellChecker::~SpellChecker() = default;

void SpellChecker::takeLoaded() {
    if (!loading_ || !loading_->done.load(std::memory_order_acquire)) return;
    poll_->stop();
    dictionary_ = std::move(loading_->dictionary);
    loading_.reset();
    if (!dictionary_) return;
    encoding_ = QByteArray::fromStdString(dictionary_->get_dict_encoding()).toUpper();
    utf8_ = encoding_ == "UTF-8" || encoding_ == "UTF8";
    if (const std::optional<std::string> words = readFile(wordListPath().toStdString()))
        for (const QString& w : QString::fromStdString(*words).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            dictionary_->add(encode(w.trimmed()));
    emit changed();
}

std::string SpellChecker::encode(const QString& word) const {
    if (utf8_) return word.toStdString();
    QStringEncoder encoder(encoding_.constData());
    if (!encoder.isValid()) return word.toLatin1().toStdString();
    const QByteArray bytes = encoder(word);
    return bytes.toStdString();
}

QString SpellChecker::decode(const std::string& word) const {
    if (utf8_) return QString::fromStdString(word);
    QStringDecoder decoder(encoding_.constData());
    if (!decoder.isValid()) return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
    return decoder(QByteArray::fromStdString(word));
}

bool SpellChecker::isCorrect(const QString& word) const {
    if (!dictionary_) return true;
    return dictionary_->spell(encode(word));
}

QStringList SpellChecker::suggestions(const QString& word) const {
    QStringList out;
    if (!dictionary_) return out;
    for (const std::string& s : dictionary_->suggest(encode(word)))
        out.append(decode(s));
    return out;
}

QString SpellChecker::wordListPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tabrix/words-") + code_ + QStringLiteral(".txt");
}

void SpellChecker::addWord(const QString& word) {
    if (!hasDictionary() || word.trimmed().isEmpty()) return;
    // Before the dictionary is ready the word goes only to the list, which the dictionary reads.
    if (dictionary_) dictionary_->add(encode(word.trimmed()));
    const QString path = wordListPath();
    QDir().mkpath(QFileInfo(path).path());
    std::string list = readFile(path.toStdString()).value_or(std::string());
    if (!list.empty() && list.back() != '\n') list += '\n';
    list += word.trimmed().toStdString() + '\n';
    // A list that cannot be written only costs the word in the next run; this run knows it already.
    writeFileAtomic(path.toStdString(), list);
    emit changed();
}

} // namespace tabrix
