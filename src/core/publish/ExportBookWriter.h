#pragma once
#include "book/Book.h"

#include <string>
#include <vector>

namespace tabrix::publish {

// The names of the attached files that exist, as the exported book and the player name them.
std::vector<std::string> exportedAttachments(const std::vector<std::string>& adxuntos);

// The player's book file (root version "4.1"): every media reference becomes its sanitised file
// name, `recursos` holds the resources folder name (left out when that is empty) and `adxuntos` the
// attached files that exist. Written safely to path; returns the reason of a failure, empty on success.
std::string ExportBookWriter(const Book& book, const std::string& path,
                             const std::string& resourceFolderName);

// The text the above writes.
std::string exportBookText(const Book& book, const std::string& resourceFolderName);

} // namespace tabrix::publish
