#include "publish/Export.h"

#include "book/BookFileKind.h"
#include "i18n/Languages.h"
#include "publish/ExportBookWriter.h"
#include "publish/ExportFileList.h"
#include "publish/ExportMessages.h"
#include "publish/FileCopy.h"
#include "publish/JsonBookWriter.h"
#include "publish/SanitizeFileName.h"
#include "publish/ScormPackage.h"
#include "publish/TemplateExpander.h"
#include "publish/ZipPackage.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace tabrix::publish {

namespace {

std::string wording(int message, const InterfaceTexts* texts) {
    if (texts && message >= 0 && message < kInterfaceTextCount && !(*texts)[message].empty())
        return (*texts)[message];
    return std::string(englishText(message));
}

ExportResult stop(ExportStatus status, int message, std::string detail = {},
                  const InterfaceTexts* texts = nullptr) {
    ExportResult r;
    r.status = status;
    r.message = message;
    r.text = wording(message, texts);
    r.detail = std::move(detail);
    return r;
}

std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

long long sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : 0;
}

// The template folder: the folder of the template file when that folder exists.
std::string templateFolderOf(const std::string& txplant) {
    if (txplant.empty()) return {};
    std::string folder(folderOf(txplant));
    return folderExists(folder) ? folder : std::string();
}

// Reports progress only when the percentage moves.
class Progress {
  public:
    explicit Progress(const std::function<void(int)>& cb) : cb_(cb) {}
    void operator()(double percent) {
        const int p = std::clamp(static_cast<int>(percent), 0, 100);
        if (cb_ && p != last_) cb_(last_ = p);
    }

  private:
    const std::function<void(int)>& cb_;
    int last_ = -1;
};

// copiaarquivos: every collected file into the resources folder under its sanitised name, and into
// the package. A file that already is its own target counts as copied. Web addresses are not files
// and are left to the browser; every other reference that could not be copied is listed in `failed`
// ("path: reason"), so that the author learns which pictures and sounds the reader will miss.
void copiaarquivos(const ExportFileList& list, const std::string& donde, const std::string& nalmacen,
                   ZipPackage* zip, Progress& progress, double from, double to,
                   std::vector<std::string>& failed) {
    long long total = 0, done = 0;
    std::vector<long long> sizes;
    for (const std::string& ref : list)
        total += sizes.emplace_back(sizeOf(ref));
    size_t i = 0;
    for (const std::string& ref : list) {
        const std::string name = exportedName(ref);
        const std::string archiveName = nalmacen.empty() ? name : nalmacen + "/" + name;
        const std::string err = copyFile(ref, donde + archiveName);
        if (!err.empty()) {
            if (!startsWith(ref, "http")) failed.push_back(ref + ": " + err);
        } else if (zip) {
            zip->addFile(ref, archiveName);
        }
        done += sizes[i++];
        progress(from + (to - from) * (total > 0
                                           ? static_cast<double>(done) / static_cast<double>(total)
                                           : static_cast<double>(i) / static_cast<double>(list.size())));
    }
}

// The files the export writes under the author's names, and the first of them that would replace a
// book: the open book's own file, or any book file of the editor.
std::string bookInTheWay(const Book& book, const ExportFields& f) {
    std::vector<std::string> targets{f.donde + f.nlibro};
    if (f.sihtml && !f.txthtml.empty()) targets.push_back(f.donde + f.txthtml);
    if (f.empa && !f.txtempa.empty()) targets.push_back(f.donde + f.txtempa);
    for (const std::string& t : targets) {
        if (!book.filePath.empty() && (t == book.filePath || sameFile(t, book.filePath))) return t;
        if (isEditableBookFile(t)) return t;
    }
    return {};
}

std::vector<std::string> existingTargets(const ExportFields& f) {
    std::vector<std::string> out;
    for (const std::string& t : {f.donde + f.nlibro, f.sihtml ? f.donde + f.txthtml : std::string(),
                                 f.empa ? f.donde + f.txtempa : std::string()})
        if (!t.empty() && t.back() != '/' && fileExists(t)) out.push_back(t);
    return out;
}

} // namespace

ExportResult Export(Book& book, ExportFields& f, const ExportEnvironment& env) {
    Progress progress(env.progress);
    auto ask = [&](int message) { return env.confirm && env.confirm(message, wording(message, env.texts)); };

    // The publish button's own rules.
    nlibroExit(f, book);
    if (f.sihtml) txthtmlExit(f);
    if (f.empa) txtempaExit(f);
    if (f.donde.empty()) f.donde = env.currentFolder;
    f.nlibro = SanitizeFileName(f.nlibro);
    f.txthtml = SanitizeFileName(f.txthtml);
    f.txtempa = SanitizeFileName(f.txtempa);
    if (f.nlibro.empty()) return stop(ExportStatus::Failed, msg::TitleMissing, {}, env.texts);

    // exportarlibro
    ZipPackage zip;
    f.nlibro = asciiLower(f.nlibro);
    f.txthtml = asciiLower(f.txthtml);
    f.txtempa = asciiLower(f.txtempa);
    if (baseNameOf(f.nlibro).empty()) f.nlibro += ".kib";

    f.donde = withSlash(f.donde);
    // Before anything is created or written: an export never replaces a book.
    if (std::string inTheWay = bookInTheWay(book, f); !inTheWay.empty()) {
        ExportResult r;
        r.status = ExportStatus::Refused;
        r.text = "The export would overwrite the book file " + inTheWay +
                 ": choose another name or another target folder.";
        r.detail = inTheWay;
        return r;
    }
    if (!folderExists(f.donde)) {
        if (!ask(msg::TargetMissing)) return stop(ExportStatus::Cancelled, 0);
        if (!createFolder(f.donde))
            return stop(ExportStatus::Failed, msg::TargetNotCreated, f.donde, env.texts);
    }
    while (!f.nalmacen.empty() && f.nalmacen.back() == '/')
        f.nalmacen.pop_back();
    if (!f.nalmacen.empty() && !folderExists(f.donde + f.nalmacen)) {
        if (!ask(msg::ResourcesMissing)) return stop(ExportStatus::Cancelled, 0);
        if (!createFolder(f.donde + f.nalmacen))
            return stop(ExportStatus::Failed, msg::ResourcesNotCreated, f.donde + f.nalmacen, env.texts);
    }

    if (f.txtempa.empty()) f.empa = false;
    if (f.txthtml.empty()) f.sihtml = false;
    if (env.confirmOverwrite)
        if (std::vector<std::string> existing = existingTargets(f); !existing.empty())
            if (!env.confirmOverwrite(existing)) return stop(ExportStatus::Cancelled, 0);
    const std::string zipPath = f.empa ? f.donde + f.txtempa : std::string();
    book.settings.adxuntos = f.adxuntos;
    book.settings.licencia = f.txtlicencia;

    // Collect.
    progress(0);
    ExportFileList files;
    collectBookMedia(book.settings, files);
    const int pageCount = std::min<int>(book.PageCount, kMaxPages);
    for (int page = 1; page <= pageCount; ++page) {
        collectPageMedia(book, page, files);
        progress(5.0 * page / pageCount);
    }
    for (const std::string& a : f.adxuntos)
        files.copiarec(a);
    // The player data names resources by typed addresses as well (a framed activity, a link, a
    // picture in a text): their files are copied with the media.
    std::optional<JsonBook> json;
    if (f.sihtml) {
        JsonBookOptions options;
        options.exportMode = true;
        options.resourceFolderName = f.nalmacen;
        options.languageCode = env.languageCode;
        options.attachmentNames = exportedAttachments(f.adxuntos);
        json = buildJsonBook(book, options);
        for (const std::string& named : json->namedResources)
            files.copiarec(named);
    }

    // Copy: most of the time goes here, or into the package when packing.
    const double copyEnd = f.empa ? 45 : 95;
    std::vector<std::string> notCopied;
    copiaarquivos(files, f.donde, f.nalmacen, f.empa ? &zip : nullptr, progress, 5, copyEnd, notCopied);

    // The writers name the resources folder relatively from here on.
    const std::string resourceFolderName = f.nalmacen;
    const std::string pageTitle = !f.sihtml                       ? std::string()
                                  : !book.settings.titulo.empty() ? book.settings.titulo
                                                                  : std::string(baseNameOf(f.nlibro));
    const std::string templateFolder = templateFolderOf(f.txplant);

    ExportResult result = stop(ExportStatus::Done, msg::Finalized, {}, env.texts);
    result.notCopied = std::move(notCopied);
    auto fail = [&](std::string detail) {
        if (result.ok())
            result = stop(ExportStatus::Failed, msg::BookNotCreated, std::move(detail), env.texts);
    };

    result.bookFile = f.donde + f.nlibro;
    if (std::string err = ExportBookWriter(book, result.bookFile, resourceFolderName); !err.empty())
        fail(err);

    if (json) {
        PlayerPageJob job;
        job.pageFileName = f.txthtml;
        job.targetFolder = f.donde;
        job.templateFile = f.txplant;
        job.templateFolder = templateFolder;
        job.programFolder = env.programFolder;
        job.values = {book.settings.tag,
                      book.settings.titulo,
                      book.settings.subtitulo,
                      f.chscorm,
                      &*json,
                      std::string(htmlLanguageTag(env.languageCode))};
        job.zip = f.empa ? &zip : nullptr;
        job.zipTemplate = !f.chscorm;
        if (std::string err = writePlayerPage(job); !err.empty()) {
            fail(err);
        } else {
            result.pagePath = f.donde + f.txthtml;
            result.htmlExported = true;
        }
        // The page names the SCORM script, so the folder holds it as the package does: the same
        // page works opened from the folder, served from it, or unpacked by a platform.
        if (f.chscorm) {
            const std::string script = f.donde + std::string(kScormScriptName);
            if (std::string err = writeFileAtomic(script, scormScript(env.programFolder)); !err.empty())
                fail(script + ": " + err);
        }
    }
    progress(copyEnd + 3);

    if (f.empa && !f.txthtml.empty()) {
        // A learning platform hands the package to students, who need neither the book file nor
        // the template; a plain package keeps everything the folder holds.
        if (!f.chscorm) zip.addFile(result.bookFile, f.nlibro);
        if (f.chscorm) {
            ScormInfo info{env.programFolder, f.edlomes, book.settings.titulo,
                           f.nlibro,          f.txthtml, pageTitle};
            addScormPart(zip, info);
        }
    }
    if (f.empa) {
        const double zipStart = copyEnd + 5;
        auto onZip = [&](double v) { progress(zipStart + (100 - zipStart) * v); };
        if (std::string err = zip.write(zipPath, onZip); !err.empty())
            fail(zipPath + ": " + err);
        else
            result.zipPath = zipPath;
    }
    progress(100);
    return result;
}

PreviewResult Preview(Book& book, const ExportFields& fields, const std::string& programFolder,
                      const std::string& tempFolder, const std::string& languageCode) {
    PreviewResult r;
    const std::string folder = withSlash(tempFolder);
    r.pagePath = folder + std::string(kPreviewPage);
    std::string err;
    if (!folderExists(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    JsonBookOptions options;
    options.exportMode = false;
    options.languageCode = languageCode;
    options.attachmentNames = exportedAttachments(book.settings.adxuntos);
    const JsonBook json = buildJsonBook(book, options);
    PlayerPageJob job;
    job.pageFileName = std::string(kPreviewPage);
    job.targetFolder = folder;
    job.templateFile = fields.txplant;
    job.templateFolder = templateFolderOf(fields.txplant);
    job.programFolder = programFolder;
    job.values = {book.settings.tag,
                  book.settings.titulo,
                  book.settings.subtitulo,
                  false,
                  &json,
                  std::string(htmlLanguageTag(languageCode))};
    err = writePlayerPage(job);
    if (!err.empty()) {
        r.ok = false;
        r.message = msg::BookNotCreated;
        r.text = std::string(englishText(r.message));
        r.detail = err;
    }
    return r;
}

PreviewResult lastExportPage(const ExportFields& fields, bool htmlExported) {
    PreviewResult r;
    auto refuse = [&](int message) {
        r.ok = false;
        r.message = message;
        r.text = std::string(englishText(message));
        return r;
    };
    if (!htmlExported) return refuse(msg::ExportBeforePreview);
    r.pagePath = withSlash(fields.donde) + fields.txthtml;
    if (!fileExists(r.pagePath)) return refuse(msg::CannotShow);
    return r;
}

} // namespace tabrix::publish
