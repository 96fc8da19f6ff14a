#pragma once
// A book copied to another computer or folder together with its resources folder: the media paths it
// stores name the old place. Each media file that is not where the book says is looked up by its file
// name in the book's resources folder.

#include "book/Book.h"

#include <string>
#include <vector>

namespace tabrix {

// Points every media reference of the book (settings, attachments, page media) whose file does not
// exist at the file of the same name in the resources folder (settings.recursos) when one is there.
// Web addresses are left alone. Returns the references still missing, each once, in book order.
std::vector<std::string> findMovedMedia(Book& book);

// The resources folder of a book whose stored folder no longer exists: a folder of the same name
// beside the book (bookFolder ends in "/"), when there is one. Empty otherwise.
std::string resourceFolderBesideTheBook(const std::string& storedFolder, const std::string& bookFolder);

} // namespace tabrix
