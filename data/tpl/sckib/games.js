/* Games: puzzle, word search, pairs, symmetry and memory. */
(function (K) {
    "use strict";
    var ui = K.ui;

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

    var COLOURS = ["", "#e53935", "#1e88e5", "#43a047", "#fdd835", "#fb8c00", "#8e24aa", "#00acc1", "#6d4c41"];

    function cellGrid(rows, cls) {
        var g = ui.el("div", "kib-cells " + (cls || ""));
        rows.forEach(function (row) {
            for (var c = 0; c < 8; c++) {
                var cell = ui.el("span", "kib-cell");
                var v = parseInt(row.charAt(c), 10);
                if (v > 0) cell.style.backgroundColor = COLOURS[(v - 1) % 8 + 1];
                g.appendChild(cell);
            }
        });
        return g;
    }

    K.register("puzzle", {
        types: [3], activity: true, ownsImage: true,
        render: function (box, p) {
            var rows = Math.max(1, parseInt(p.filas, 10) || 1), cols = Math.max(1, parseInt(p.columnas, 10) || 1);
            var wrap = ui.el("div", "kib-puzzle");
            if (p.imfondo) {
                wrap.style.backgroundImage = "url(\"" + p.imfondo + "\")";
                wrap.classList.add("kib-with-background");
            }
            var pic = ui.media(p.imaxe, "");
            if (pic) wrap.appendChild(pic);
            var lines = ui.el("div", "kib-puzzle-grid");
            lines.style.setProperty("--kib-rows", rows);
            lines.style.setProperty("--kib-cols", cols);
            for (var i = 0; i < rows * cols; i++) lines.appendChild(ui.el("span"));
            wrap.appendChild(lines);
            box.appendChild(wrap);
            box.appendChild(ui.note(rows + " × " + cols));
        }
    });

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

    // Pairs (17) hold pictures; pairs-2 (39) pictures, picture and text pairs or sounds.
    K.register("parellas", {
        types: [17, 39], activity: true,
        variant: function (p) { return p.modo === "0" ? 17 : 39; },
        render: function (box, p, page) {
            var faces = [];
            K.list(p.imaxes).forEach(function (it) { faces.push({ media: K.fields(it)[0] }); });
            K.list(p.etiquetas).forEach(function (it) {
                var f = K.fields(it);
                faces.push({ media: f[0], text: f[1] });
            });
            K.list(p.sons).forEach(function (src) { faces.push({ sound: src }); });
            var back = K.colour(p.ctapa), bg = K.colour(p.cfondo);
            var grid = ui.cardGrid(K.shuffle(faces, page.number).map(function (face) {
                var card = ui.card(face.media ? ui.media(face.media, face.text) : null, face.text, "kib-pair");
                if (face.sound) card.appendChild(ui.audio(face.sound));
                if (back) card.style.borderColor = back;
                return card;
            }), "kib-cards kib-pairs");
            if (bg) grid.style.backgroundColor = bg;
            box.appendChild(grid);
            var seconds = parseInt(p.tempo, 10);
            if (seconds > 0) box.appendChild(ui.note(K.t("time") + ": " + seconds + " " + K.t("seconds")));
        }
    });

    K.register("cuadros", {
        types: [36], activity: true,
        render: function (box, p, page) {
            var rows = K.list(p.cadros).map(function (r) { return K.decode(r); });
            if (p.modo !== "1") {
                // A random figure: the page keeps only its settings.
                var rnd = K.random(page.number * 17);
                rows = [];
                for (var r = 0; r < 7; r++) {
                    var line = "";
                    for (var c = 0; c < 8; c++) line += rnd() < 0.35 ? String(1 + Math.floor(rnd() * (p.valor === "1" ? 8 : 2))) : "0";
                    rows.push(line);
                }
            }
            while (rows.length < 7) rows.push("");
            var modes = ["repeat", "invert", "symmetry", "move"];
            box.appendChild(ui.note(K.t(modes[parseInt(p.forma, 10) || 0] || "repeat")));
            var pair = ui.el("div", "kib-cell-pair" + (p.forma === "2" ? " kib-mirror" : ""));
            pair.appendChild(cellGrid(rows.slice(0, 7), "kib-model"));
            pair.appendChild(cellGrid(["", "", "", "", "", "", ""], "kib-target-grid"));
            box.appendChild(pair);
        }
    });

    K.register("memoria", {
        types: [51], activity: true,
        render: function (box, p) {
            var pics = K.list(p.imaxes);
            var count = Math.max(2, Math.min(36, parseInt(p.numero, 10) || 6));
            var grid = ui.el("div", "kib-memory");
            for (var i = 0; i < count; i++) {
                var cell = ui.el("div", "kib-memory-cell");
                if (p.forma === "1") cell.textContent = String(i + 1);
                grid.appendChild(cell);
            }
            var pair = ui.el("div", "kib-memory-pictures");
            pics.forEach(function (src) { pair.appendChild(ui.card(ui.media(src, ""), null, "kib-thumb")); });
            box.appendChild(pair);
            box.appendChild(grid);
            box.appendChild(ui.note(count + " " + K.t("cells")));
        }
    });
})(KIB);
