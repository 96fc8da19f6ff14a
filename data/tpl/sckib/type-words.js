/* Word pages: word search, classify, sentences, drag texts, tags, sort, pyramid, orthography,
   letters, dictation, relations and formulae. */
(function (K) {
    "use strict";
    var ui = K.ui;

    function len(s) { return Array.from(K.decode(String(s || ""))).length; }

    /* ----- word search: the grid is built from the words, the same for every reading ----- */

    function wordSearchGrid(words, seed) {
        var clean = words.map(function (w) {
            return Array.from(K.decode(w).toUpperCase().replace(/[\s\-']/g, ""));
        }).filter(function (w) { return w.length; });
        var longest = clean.reduce(function (m, w) { return Math.max(m, w.length); }, 0);
        var size = Math.max(8, Math.min(16, longest + 2));
        var grid = [], r, c, i;
        for (r = 0; r < size; r++) grid.push(new Array(size).fill(""));
        var rnd = K.random(seed), dirs = [[0, 1], [1, 0], [1, 1], [-1, 1]];
        clean.sort(function (a, b) { return b.length - a.length; }).forEach(function (w) {
            if (w.length > size) return;
            for (var tries = 0; tries < 200; tries++) {
                var d = dirs[Math.floor(rnd() * dirs.length)];
                var r0 = Math.floor(rnd() * size), c0 = Math.floor(rnd() * size);
                var r1 = r0 + d[0] * (w.length - 1), c1 = c0 + d[1] * (w.length - 1);
                if (r1 < 0 || r1 >= size || c1 >= size) continue;
                var fits = true;
                for (i = 0; i < w.length && fits; i++) {
                    var cell = grid[r0 + d[0] * i][c0 + d[1] * i];
                    fits = cell === "" || cell === w[i];
                }
                if (!fits) continue;
                for (i = 0; i < w.length; i++) grid[r0 + d[0] * i][c0 + d[1] * i] = w[i];
                return;
            }
        });
        var pool = clean.map(function (w) { return w.join(""); }).join("") + "ABCDEFGHIJLMNOPRSTUV";
        var letters = Array.from(pool);
        for (r = 0; r < size; r++) {
            for (c = 0; c < size; c++) if (!grid[r][c]) grid[r][c] = letters[Math.floor(rnd() * letters.length)];
        }
        return grid;
    }

    K.register("sopa", {
        types: [4], activity: true,
        render: function (box, p, page) {
            var words = K.list(p.palabras);
            var grid = wordSearchGrid(words, page.number * 7 + words.length);
            var table = ui.el("div", "kib-wordsearch");
            table.style.setProperty("--kib-cols", grid.length);
            table.setAttribute("role", "img");
            table.setAttribute("aria-label", K.t("words") + ": " + words.map(K.decode).join(", "));
            grid.forEach(function (row) {
                row.forEach(function (ch) { table.appendChild(ui.el("span", "kib-ws-cell", ch)); });
            });
            var layout = ui.el("div", "kib-split");
            layout.appendChild(table);
            var side = ui.el("div", "kib-ws-side");
            var clues = K.list(p.enunciados);
            if (p.modo === "2" && clues.length) {
                var gallery = ui.grid("kib-thumbs");
                clues.forEach(function (src) { gallery.appendChild(ui.card(ui.media(src, ""), null)); });
                side.appendChild(gallery);
            } else if (clues.length && p.enunciado === "1") {
                var ol = ui.el("ol", "kib-clues");
                clues.forEach(function (c) { ol.appendChild(ui.el("li", "", c)); });
                side.appendChild(ui.heading(K.t("clues")));
                side.appendChild(ol);
            } else {
                side.appendChild(ui.heading(K.t("words")));
                side.appendChild(ui.chips(words));
            }
            layout.appendChild(side);
            box.appendChild(layout);
        }
    });

    /* ----- classify: groups and the things to sort into them ----- */

    function groups(box, names, pictures) {
        var row = ui.el("div", "kib-groups");
        names.forEach(function (name, i) {
            var g = ui.el("div", "kib-group");
            var pic = pictures && pictures[i] ? ui.media(pictures[i], name) : null;
            if (pic) g.appendChild(pic);
            g.appendChild(ui.el("div", "kib-group-name", name));
            g.appendChild(ui.el("div", "kib-drop"));
            row.appendChild(g);
        });
        box.appendChild(row);
    }

    K.register("clasificar", {
        types: [6, 47], activity: true,
        variant: function (p) { return Array.isArray(p.txcaixas) ? 6 : 47; },
        render: function (box, p, page) {
            var names = Array.isArray(p.txcaixas) ? p.txcaixas
                : K.decode(p.txcaixas || "").split(",").filter(function (s) { return s.trim(); });
            box.appendChild(ui.note(K.t("classify")));
            groups(box, names, K.list(p.imfondo));
            box.appendChild(ui.chips(K.shuffle(K.list(p.textos), page.number), "kib-bank"));
        }
    });

    /* ----- sentences ----- */

    K.register("frases", {
        types: [8, 48], activity: true,
        variant: function (p) { return p.textos ? 8 : 48; },
        render: function (box, p) {
            var visible = K.list(p.textos), sounds = K.list(p.sons), pictures = K.list(p.imaxes);
            var answers = K.list(p.respuestas);
            var list = ui.el("ol", "kib-sentences");
            answers.forEach(function (a, i) {
                var li = ui.el("li", "kib-sentence");
                var pic = ui.media(pictures[i], "");
                if (pic) li.appendChild(pic);
                var main = ui.el("div", "kib-sentence-main");
                if (visible[i]) main.appendChild(ui.el("div", "kib-sentence-text", visible[i]));
                var snd = ui.audio(sounds[i]);
                if (snd) main.appendChild(snd);
                main.appendChild(ui.blank(len(a) + 4));
                li.appendChild(main);
                list.appendChild(li);
            });
            box.appendChild(list);
        }
    });

    /* ----- drag texts and relations: columns to match ----- */

    function matchColumns(box, columns, seed) {
        box.appendChild(ui.note(K.t("match")));
        var wrap = ui.el("div", "kib-match");
        wrap.style.setProperty("--kib-cols", columns.length);
        columns.forEach(function (col, k) {
            var list = ui.el("ol", "kib-match-col");
            list.setAttribute("type", k % 2 ? "a" : "1");
            (k ? K.shuffle(col, seed + k) : col).forEach(function (t) {
                if (t) list.appendChild(ui.el("li", "kib-match-item", t));
            });
            wrap.appendChild(list);
        });
        box.appendChild(wrap);
    }

    K.register("unir", {
        types: [13], activity: true,
        render: function (box, p, page) {
            matchColumns(box, [K.list(p.textos), K.list(p.unir)], page.number);
        }
    });

    K.register("relacionar", {
        types: [46], activity: true,
        render: function (box, p, page) {
            var items = K.list(p.palabras).map(K.fields);
            var cols = [items.map(function (f) { return f[0]; }), K.list(p.etiquetas)];
            if (items.some(function (f) { return f[1]; })) cols.push(items.map(function (f) { return f[1]; }));
            matchColumns(box, cols, page.number);
        }
    });

    /* ----- tags on a picture ----- */

    function tagsOnPicture(box, p, page, picX, picY, info) {
        var items = K.list(p.etiquetas).map(K.fields);
        var pic = ui.media(p.imaxe, p.altim);
        var width = 0, height = 0;
        items.forEach(function (f) {
            width = Math.max(width, (parseInt(f[1], 10) || 0) + 160);
            height = Math.max(height, (parseInt(f[2], 10) || 0) + 40);
        });
        var stage = ui.stage(Math.max(width, 320), Math.max(height, 120));
        if (pic) {
            ui.place(pic, picX, picY);
            var img = pic.querySelector("img");
            img.addEventListener("load", function () {
                stage.grow((parseInt(picX, 10) || 0) + img.naturalWidth, (parseInt(picY, 10) || 0) + img.naturalHeight);
            });
            pic.classList.add("kib-stage-picture");
            stage.inner.appendChild(pic);
        }
        items.forEach(function (f, i) {
            var isMedia = /^(image|sound)$/.test(K.mediaKind(f[0]));
            var label = !info ? ui.el("span", "", String(i + 1)) : isMedia ? ui.media(f[0], "") : ui.el("span", "", f[0]);
            var tag = ui.el("div", "kib-tag" + (info ? "" : " kib-tag-number"));
            tag.appendChild(label);
            ui.place(tag, f[1], f[2]);
            stage.inner.appendChild(tag);
        });
        box.appendChild(stage);
        if (!info) box.appendChild(ui.chips(K.shuffle(items.map(function (f) { return f[0]; }), page.number), "kib-bank"));
    }

    K.register("etiquetas", {
        types: [20], ownsImage: true,
        activity: function (p) { return p.modo && p.modo !== "1"; },
        render: function (box, p, page) {
            // mode "1" shows the tags; the others ask for them. Mode "7" tags are pictures.
            tagsOnPicture(box, p, page, 0, 0, !p.modo || p.modo === "1");
        }
    });

    K.register("etiquetastxt", {
        types: [30], ownsImage: true,
        activity: function (p) { return p.modo && p.modo !== "0"; },
        render: function (box, p, page) {
            tagsOnPicture(box, p, page, p.posx, p.posy, !p.modo || p.modo === "0");
            var size = parseInt(p.tam, 10);
            if (size > 6) box.style.setProperty("--kib-tag-size", size + "px");
        }
    });

    /* ----- sort ----- */

    K.register("ordenar", {
        types: [34], activity: true,
        render: function (box, p, page) {
            box.appendChild(ui.note(K.t("sortWords")));
            var words = K.decode(p.texto || "").split(/\s+/).filter(Boolean);
            box.appendChild(ui.chips(K.shuffle(words, page.number), "kib-bank"));
            var line = ui.el("div", "kib-answer-row");
            line.appendChild(ui.blank(K.decode(p.texto || "").length + 2));
            box.appendChild(line);
        }
    });

    /* ----- pyramid: one word per level, each a row of letter boxes ----- */

    K.register("piramide", {
        types: [37], activity: true,
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.rich(p.texto, "kib-question"));
            var words = K.list(p.palabras).slice().sort(function (a, b) { return len(a) - len(b); });
            var pyramid = ui.el("div", "kib-pyramid");
            words.forEach(function (w) { pyramid.appendChild(ui.letterBoxes(len(w))); });
            box.appendChild(pyramid);
        }
    });

    /* ----- orthography (43) and letters (50) ----- */

    K.register("letras", {
        types: [43, 50], activity: true,
        variant: function (p) { return p.forma === "1" ? 43 : 50; },
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.rich(p.texto, "kib-question"));
            var words = K.list(p.palabras), pictures = K.list(p.imaxes), sounds = K.list(p.sons);
            var orthography = K.rendererFor(p).variant(p) === 43;
            if (orthography) {
                var pic = ui.media(pictures[0], "");
                if (pic) box.appendChild(pic);
                words.forEach(function (w) {
                    K.decode(w).split(/[\s,]+/).filter(Boolean).forEach(function (word) {
                        box.appendChild(ui.letterBoxes(Array.from(word).length));
                    });
                });
            } else {
                var grid = ui.grid("kib-cards");
                words.forEach(function (w, i) {
                    var card = ui.card(ui.media(pictures[i], ""), null, "kib-letter-card");
                    var snd = ui.audio(sounds[i]);
                    if (snd) card.appendChild(snd);
                    card.appendChild(ui.letterBoxes(len(w)));
                    grid.appendChild(card);
                });
                box.appendChild(grid);
            }
            if (p.letras) {
                box.appendChild(ui.heading(K.t("letters")));
                box.appendChild(ui.chips(Array.from(K.decode(p.letras).replace(/[\s,;]+/g, "")), "kib-keys"));
            }
        }
    });

    /* ----- dictation ----- */

    K.register("dictado", {
        types: [45], activity: true,
        render: function (box, p) {
            var snd = ui.audio(p.son, K.t("sound"));
            if (snd) box.appendChild(snd);
            // "See the text" lets the reader read what is dictated.
            if (p.forma === "1" && p.texto) box.appendChild(ui.rich(p.texto, "kib-question"));
            var area = ui.el("textarea", "kib-writing");
            area.readOnly = true;
            area.tabIndex = -1;
            area.rows = 5;
            area.setAttribute("aria-label", K.t("answer"));
            box.appendChild(area);
        }
    });

    /* ----- formulae: rows of cells; attribute "0" marks a cell to fill ----- */

    K.register("formulas", {
        types: [49], activity: true,
        render: function (box, p) {
            var wrap = ui.el("div", "kib-formulae");
            K.list(p.etiquetas).forEach(function (item) {
                var f = K.fields(item);
                var chars = Array.from(K.decode(f[0] || "")), marks = Array.from(f[1] || ""), attrs = Array.from(f[2] || "");
                var last = chars.length;
                while (last > 0 && chars[last - 1] === " " && attrs[last - 1] !== "0") last--;
                if (!last) return;
                var row = ui.el("div", "kib-formula");
                for (var i = 0; i < last; i++) {
                    var gap = attrs[i] === "0";
                    var cell = ui.el(gap ? "span" : "span", gap ? "kib-formula-gap" : "kib-formula-cell");
                    var mark = marks[i];
                    if (!gap) {
                        if (mark === "s" || mark === "i") cell.appendChild(ui.el(mark === "s" ? "sup" : "sub", "", chars[i]));
                        else cell.textContent = chars[i] === " " ? "\u00a0" : chars[i];
                    }
                    row.appendChild(cell);
                }
                wrap.appendChild(row);
            });
            box.appendChild(wrap);
        }
    });
})(KIB);
