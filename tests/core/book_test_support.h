#pragma once
// Small books for the writer tests.
#include "book/Book.h"

#include <gtest/gtest.h>

#include <string>

namespace tabrix::booktest {

// A new, empty book whose resources folder is /home/u/recursos/.
inline Book newBook() {
    Book b;
    b.DefaultResourceFolder = "/home/u/recursos/";
    b.inicializar(0);
    return b;
}

// Adds a page of the given type after the current one and returns its number.
inline int addPage(Book& b, int type) {
    EXPECT_TRUE(b.paxinanova(1));
    b.at(b.CurrentPage, 0) = std::to_string(type);
    return b.CurrentPage;
}

} // namespace tabrix::booktest
