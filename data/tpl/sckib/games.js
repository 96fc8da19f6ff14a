/* Games: puzzle, word search, pairs, symmetry and memory. */
(function (K) {
    "use strict";
    var ui = K.ui;
    var COLOURS = ["", "#e53935", "#1e88e5", "#43a047", "#fdd835", "#fb8c00", "#8e24aa", "#00acc1", "#6d4c41"];

    function fill(key, a, b) { return K.t(key).replace("{0}", a).replace("{1}", b); }
    function at(r, c) { return fill("cellAt", r + 1, c + 1); }
    function pic(n) { return fill("picture", n); }

    // A grid of rows x cols cells (pattern G); make(r, c) gives each cell.
    function cellGrid(rows, cols, label, make, act) {
        var grid = ui.el("div", "kib-g"), cells = [];
        grid.setAttribute("aria-label", label);
        for (var r = 0; r < rows; r++) {
            var row = ui.el("div", "kib-g-row");
            cells.push([]);
            for (var c = 0; c < cols; c++) cells[r].push(row.appendChild(make(r, c)));
            grid.appendChild(row);
        }
        grid.style.setProperty("--kib-cols", cols);
        grid.keys = ui.gridKeys(grid, cells, { act: act, cancel: act && function () { act(-1); } });
        grid.cells = [].concat.apply([], cells);
        return grid;
    }

    function under(e) {
        var t = document.elementFromPoint(e.clientX, e.clientY);
        return t && t.closest(".kib-gc");
    }

    // Press on a cell, slide and release: onSlide(from, to) while moving, onEnd(from, to) at the
    // end (to === from for a tap); both get the cells under the pointer.
    function slide(grid, onEnd, onSlide) {
        var from = null, to = null;
        grid.addEventListener("pointerdown", function (e) {
            from = to = under(e);
            if (from && e.button < 1) grid.setPointerCapture(e.pointerId);
        });
        grid.addEventListener("pointermove", function (e) {
            var c = from && under(e);
            if (c && c !== to && onSlide) onSlide(from, c);
            if (c) to = c;
        });
        grid.addEventListener("pointerup", function () {
            var f = from;
            from = null;
            if (f) onEnd(f, to);
        });
        grid.addEventListener("pointercancel", function () { from = null; });
    }

    function cell(cls) { return ui.el("div", "kib-gc " + cls); }

    function tick(node) {
        var m = node.appendChild(ui.el("span", "kib-mark kib-mark-right", "✓"));
        m.appendChild(ui.el("span", "kib-sr", K.t("markRight")));
    }

    /* ---------- 3 puzzle ---------- */

    K.register("puzzle", {
        types: [3], activity: function (p) { return !!p.imaxe && (parseInt(p.filas, 10) || 1) * (parseInt(p.columnas, 10) || 1) > 1; },
        interaction: "performance", ownsImage: true,
        render: function (box, p, page) {
            var act = this, done = act.state === "solved";
            var rows = Math.max(1, parseInt(p.filas, 10) || 1), cols = Math.max(1, parseInt(p.columnas, 10) || 1);
            var n = rows * cols, tray = p.forma === "1", moves = 0, sel = -1, i;
            // slots[i] holds a piece or -1: the board's cells, then the tray's places.
            var slots = [];
            for (i = 0; i < n; i++) slots.push(i);
            if (!done) {
                var mixed = K.shuffle(slots, K.seed() + page.number);
                slots = tray ? slots.map(function () { return -1; }).concat(mixed) : mixed;
            }
            var wrap = ui.el("div", "kib-pz" + (p.reixa === "1" ? " kib-lines" : ""));
            var ratio = new Image();
            ratio.onload = function () { wrap.style.setProperty("--kib-ratio", ratio.naturalWidth / ratio.naturalHeight); };
            ratio.src = p.imaxe;
            wrap.style.setProperty("--kib-rows", rows);
            function piece() { return cell("kib-piece"); }
            var board = cellGrid(rows, cols, K.t("puzzle"), piece, done ? null : keyAct);
            wrap.appendChild(board);
            var all = board.cells.slice(), trayGrid = null;
            if (tray) {
                trayGrid = cellGrid(Math.ceil(n / cols), cols, K.t("pieces"), piece, keyAct);
                trayGrid.classList.add("kib-tray");
                all = all.concat(trayGrid.cells.slice(0, n));
                trayGrid.cells.slice(n).forEach(function (c) { c.style.visibility = "hidden"; });
                wrap.appendChild(trayGrid);
            }
            box.appendChild(wrap);
            all.forEach(draw);

            function draw(c, s) {
                var k = slots[s], name = s < n ? at(Math.floor(s / cols), s % cols) : fill("trayAt", s - n + 1);
                c.style.backgroundImage = k < 0 ? "" : "url(\"" + p.imaxe + "\")";
                c.style.backgroundPosition = (cols > 1 ? k % cols / (cols - 1) * 100 : 0) + "% " +
                    (rows > 1 ? Math.floor(k / cols) / (rows - 1) * 100 : 0) + "%";
                c.classList.toggle("kib-empty", k < 0);
                c.setAttribute("aria-label", k < 0 ? name + ", " + K.t("empty") : name);
                c.setAttribute("aria-selected", String(s === sel));
            }
            function choose(s) {
                if (act.state === "solved") return;
                var was = sel;
                sel = -1;
                if (was >= 0 && s >= 0 && s !== was) return swap(was, s);
                if (s >= 0 && s !== was && slots[s] >= 0) sel = s;
                all.forEach(draw);
            }
            function swap(a, b) {
                if (slots[a] < 0 && slots[b] < 0) return choose(-1);
                var t = slots[a];
                slots[a] = slots[b];
                slots[b] = t;
                moves++;
                all.forEach(draw);
                act.say(fill("moved", all[a].getAttribute("aria-label"), all[b].getAttribute("aria-label")));
                for (var i = 0; i < n; i++) if (slots[i] !== i) return;
                wrap.classList.add("kib-done");
                act.right("moves:" + moves);
            }
            function keyAct(r, c, e) {
                var grid = e && e.currentTarget === trayGrid ? trayGrid : board;
                choose(r < 0 ? -1 : all.indexOf(grid.cells[r * cols + c]));
            }
            if (done) return wrap.classList.add("kib-done");
            [board, trayGrid].forEach(function (g) {
                if (!g) return;
                slide(g, function (a, b) {
                    a = all.indexOf(a);
                    b = all.indexOf(b);
                    if (b < 0 || b === a) return choose(a);
                    sel = -1;
                    swap(a, b);
                });
            });
        }
    });

    /* ---------- 4 word search ---------- */

    function lettersOf(w) { return Array.from(K.plain(w).toUpperCase().replace(/[\s\-'’]/g, "")); }

    // Words go right, down or down-right, never backwards; the filler is redrawn while it
    // spells a second copy of a word.
    function wordSearch(words, seed) {
        var rnd = K.random(seed), dirs = [[0, 1], [1, 0], [1, 1]];
        var longest = words.reduce(function (m, w) { return Math.max(m, w.length); }, 0);
        var side = Math.max(longest, Math.min(13, Math.max(8, longest + 2)));
        var g = [], spots = [], r, c, i, d, tries;
        for (r = 0; r < side * side; r++) g.push("");
        function fits(w, r0, c0, d) {
            var r1 = r0 + d[0] * (w.length - 1), c1 = c0 + d[1] * (w.length - 1);
            if (r1 >= side || c1 >= side) return false;
            for (var i = 0; i < w.length; i++) {
                var x = g[(r0 + d[0] * i) * side + c0 + d[1] * i];
                if (x && x !== w[i]) return false;
            }
            return true;
        }
        words.forEach(function (w, k) {
            var place = null;
            for (tries = 0; tries < 300 && !place; tries++) {
                d = dirs[Math.floor(rnd() * 3)];
                r = Math.floor(rnd() * side);
                c = Math.floor(rnd() * side);
                if (fits(w, r, c, d)) place = [r, c, d];
            }
            for (i = 0; i < side * side * 3 && !place; i++) {
                if (fits(w, Math.floor(i / 3 / side), Math.floor(i / 3) % side, dirs[i % 3])) place = [Math.floor(i / 3 / side), Math.floor(i / 3) % side, dirs[i % 3]];
            }
            if (!place) return;
            for (i = 0; i < w.length; i++) g[(place[0] + place[2][0] * i) * side + place[1] + place[2][1] * i] = w[i];
            spots.push({ k: k, a: place[0] * side + place[1], b: (place[0] + place[2][0] * (w.length - 1)) * side + place[1] + place[2][1] * (w.length - 1) });
        });
        var alphabet = Array.from(K.t("alphabet")), out;
        function copies(w) {
            var n = 0, s = w.join(""), back = w.slice().reverse().join("");
            for (var i = 0; i < side * side; i++) {
                dirs.forEach(function (d) {
                    var t = "";
                    for (var j = 0; j < w.length; j++) {
                        var r = Math.floor(i / side) + d[0] * j, c = i % side + d[1] * j;
                        if (r >= side || c >= side) return;
                        t += out[r * side + c];
                    }
                    if (t === s) n++;
                    if (t === back) n++;
                });
            }
            return n;
        }
        for (tries = 0; tries < 30; tries++) {
            out = g.map(function (x) { return x || alphabet[Math.floor(rnd() * alphabet.length)]; });
            if (spots.every(function (s) { return copies(words[s.k]) <= 2; })) break;
        }
        return { side: side, letters: out, spots: spots };
    }

    K.register("sopa", {
        types: [4], interaction: "performance",
        activity: function (p) { return K.list(p.palabras).some(function (w) { return lettersOf(w).length > 1; }); },
        render: function (box, p, page) {
            var act = this, done = act.state === "solved";
            var words = K.list(p.palabras), clues = K.list(p.enunciados);
            var ws = wordSearch(words.map(lettersOf), parseInt(p.id, 10) || page.number);
            var side = ws.side, spots = ws.spots, found = 0, anchor = -1;
            var grid = cellGrid(side, side, K.t("letterGrid"), function (r, c) {
                return cell("kib-ws-cell").appendChild(document.createTextNode(ws.letters[r * side + c])).parentNode;
            }, done ? null : function (r, c) { pick(r < 0 ? -1 : r * side + c); });
            grid.classList.add("kib-ws");
            if (p.cadro === "1") grid.classList.add("kib-framed");
            if (K.colour(p.fondo)) grid.style.backgroundColor = K.colour(p.fondo);
            var cells = grid.cells, fillFound = p.colorea === "1";
            var layout = ui.el("div", "kib-split");
            var scroller = ui.el("div", "kib-ws-box");
            scroller.appendChild(grid);
            layout.appendChild(scroller);
            var side2 = ui.el("div", "kib-ws-side"), list = ui.el("ul", "kib-ws-list");
            var mode = p.modo === "2" && clues.length ? 2 : p.enunciado === "1" && clues.length ? 1 : 0;
            side2.appendChild(ui.heading(K.t(mode ? "clues" : "words")));
            var items = words.map(function (w, i) {
                var li = list.appendChild(ui.el("li"));
                if (mode === 2) ui.add(li, ui.image(clues[i], fill("clue", i + 1)));
                else li.appendChild(ui.text(mode ? clues[i] : w, "", "span"));
                return li;
            });
            side2.appendChild(list);
            layout.appendChild(side2);
            box.appendChild(layout);

            function line(a, b) {
                var ra = Math.floor(a / side), ca = a % side, rb = Math.floor(b / side), cb = b % side;
                var dr = Math.sign(rb - ra), dc = Math.sign(cb - ca), len = Math.max(Math.abs(rb - ra), Math.abs(cb - ca));
                if (ra !== rb && ca !== cb && (Math.abs(rb - ra) !== Math.abs(cb - ca) || dr !== dc)) return [];
                var out = [];
                for (var i = 0; i <= len; i++) out.push((ra + dr * i) * side + ca + dc * i);
                return out;
            }
            function mark(list, on) {
                cells.forEach(function (c, i) { c.setAttribute("aria-selected", String(on && list.indexOf(i) >= 0)); });
            }
            function win(s) {
                s.found = true;
                found++;
                line(s.a, s.b).forEach(function (i) { cells[i].classList.add(fillFound ? "kib-found" : "kib-found-line"); });
                var li = items[s.k];
                li.classList.add("kib-found-item");
                if (mode) li.appendChild(ui.el("span", "kib-ws-word", words[s.k]));
                tick(li);
            }
            function finish(a, b) {
                anchor = -1;
                mark([], false);
                var s = spots.filter(function (s) { return !s.found && (s.a === a && s.b === b || s.a === b && s.b === a); })[0];
                if (!s) return act.mistake(K.t("notWord"));
                win(s);
                act.say(fill("found", K.plain(words[s.k])));
                if (found === spots.length) return act.right("found:" + found + "/" + spots.length);
                act.score = Math.max(act.score, found / spots.length);
                act.changed();
            }
            function pick(i) {
                if (act.state === "solved") return;
                if (i < 0 || i === anchor) {
                    anchor = -1;
                    return mark([], false);
                }
                if (anchor < 0) {
                    anchor = i;
                    return mark([i], true);
                }
                finish(anchor, i);
            }
            if (done) return spots.forEach(win);
            slide(grid, function (a, b) {
                a = cells.indexOf(a);
                b = cells.indexOf(b);
                if (b >= 0 && a !== b) finish(a, b);
                else pick(a);
            }, function (a, b) {
                anchor = -1;
                mark(line(cells.indexOf(a), cells.indexOf(b)), true);
            });
        }
    });

    /* ---------- 17, 39 pairs ---------- */

    K.register("parellas", {
        types: [17, 39], interaction: "performance",
        variant: function (p) { return p.modo === "0" ? 17 : 39; },
        activity: function (p) { return pairsOf(p).length > 0; },
        render: function (box, p, page) {
            var act = this, pairs = pairsOf(p), seconds = parseInt(p.tempo, 10) || 0, round = 0, grid, found;
            var timer = seconds > 0 && act.state !== "solved" ? box.appendChild(ui.timer(act)) : null;
            var slot = box.appendChild(ui.el("div", "kib-pairs"));
            if (K.colour(p.cfondo)) slot.style.backgroundColor = K.colour(p.cfondo);
            if (K.colour(p.ctapa)) slot.style.setProperty("--kib-back", K.colour(p.ctapa));
            var again = ui.button(K.t("tryAgain"), deal, "kib-again");
            box.appendChild(again);
            function face(f, n) {
                var node = ui.el("span", "kib-face");
                if (f.media) ui.add(node, ui.image(f.media, ""));
                if (f.sound) node.appendChild(ui.el("span", "kib-face-sound", "♪"));
                if (f.text) node.appendChild(ui.text(f.text, "", "span"));
                return { pair: n, node: node, sound: f.sound, label: f.text || fill(f.sound ? "soundN" : "picture", n + 1) };
            }
            if (act.state === "solved") {
                var faces = [];
                pairs.forEach(function (pr, n) { faces.push(face(pr[0], n), face(pr[1], n)); });
                slot.appendChild(ui.cardGrid(faces.map(function (f) { return ui.card(f.node, null, "kib-up"); })));
                again.hidden = true;
                return;
            }
            function deal() {
                var faces = [];
                pairs.forEach(function (pr, n) { faces.push(face(pr[0], n), face(pr[1], n)); });
                found = 0;
                act.stopClock();
                if (timer) act.clockView(seconds);
                grid = ui.cards(K.shuffle(faces, K.seed() + page.number * 31 + round++), {
                    turned: function (f) {
                        if (seconds > 0 && !act.clock) act.startClock(seconds, lost);
                        if (f.sound) {
                            var a = new Audio(f.sound).play();
                            if (a && a.catch) a.catch(function () {});
                        }
                    },
                    found: function () { found++; act.say(K.t("pairFound")); },
                    miss: function () { act.mistake(); },
                    done: function () { act.right("mistakes:" + act.mistakes); }
                }).el;
                slot.textContent = "";
                slot.appendChild(grid);
                again.hidden = true;
                if (round > 1) act.touch();
            }
            // The round is lost: its pairs count towards the best share.
            function lost() {
                grid.inert = true;
                again.hidden = false;
                act.score = Math.max(act.score, found / pairs.length);
                act.changed();
            }
            deal();
        }
    });

    // [[face, face]] with faces {media, text, sound}: 17 a picture twice; 39 a picture and its
    // partner's picture and/or text, or sound i with sound i + 6.
    function pairsOf(p) {
        var out = [];
        if (p.modo === "2") {
            var s = K.list(p.sons);
            for (var i = 0; i < 6; i++) if (s[i] && s[i + 6]) out.push([{ sound: s[i] }, { sound: s[i + 6] }]);
            return out;
        }
        var other = K.list(p.etiquetas);
        K.list(p.imaxes).forEach(function (it, i) {
            var a = { media: K.fields(it)[0] }, f = K.fields(other[i]);
            var b = p.modo === "0" ? a : { media: f[0], text: f[1] };
            if (a.media && (b.media || b.text)) out.push([a, b]);
        });
        return out;
    }

    /* ---------- 36 symmetry ---------- */

    function colourName(v) { return v ? K.t("colours").split(",")[v - 1] : K.t("empty"); }

    function paint(c, v, name) {
        c.style.backgroundColor = COLOURS[v];
        c.setAttribute("aria-label", name + ", " + colourName(v));
    }

    K.register("cuadros", {
        types: [36], interaction: "performance",
        activity: function (p) { return p.modo !== "1" || K.list(p.cadros).some(function (r) { return /[1-8]/.test(r); }); },
        render: function (box, p, page) {
            var act = this, done = act.state === "solved", r, c, i;
            var rnd = K.random(K.seed() + page.number * 17), model = [];
            var rowsIn = K.list(p.cadros);
            for (i = 0; i < 56; i++) model.push(p.modo === "1" ? parseInt(String(rowsIn[Math.floor(i / 8)] || "").charAt(i % 8), 10) || 0 : 0);
            if (p.modo !== "1") {
                for (var left = 6 + Math.floor(rnd() * 9); left > 0;) {
                    i = Math.floor(rnd() * 56);
                    if (!model[i]) {
                        model[i] = p.valor === "1" ? 1 + Math.floor(rnd() * 8) : 1;
                        left--;
                    }
                }
            }
            // What the work grid must become, and for a moved figure its first cell already placed.
            var forma = p.forma, target = model.map(function (v, i) {
                return forma === "1" ? (v ? 0 : 1) : forma === "2" ? model[i - i % 8 + 7 - i % 8] : v;
            }), given = -1;
            if (forma === "3") {
                var painted = [];
                model.forEach(function (v, i) { if (v) painted.push(i); });
                var rs = painted.map(function (i) { return Math.floor(i / 8); }), cs = painted.map(function (i) { return i % 8; });
                var shifts = [];
                for (r = -Math.min.apply(null, rs); r < 7 - Math.max.apply(null, rs); r++) {
                    for (c = -Math.min.apply(null, cs); c < 8 - Math.max.apply(null, cs); c++) if (r || c) shifts.push([r, c]);
                }
                if (shifts.length) {
                    var s = shifts[Math.floor(rnd() * shifts.length)];
                    target = model.map(function () { return 0; });
                    painted.forEach(function (i) { target[i + s[0] * 8 + s[1]] = model[i]; });
                    given = painted[0] + s[0] * 8 + s[1];
                }
            }
            box.appendChild(ui.note(K.t(["repeat", "invert", "symmetry", "move"][parseInt(forma, 10) || 0] || "repeat")));
            var work = target.map(function (v, i) { return done || i === given ? v : 0; });
            var pair = ui.el("div", "kib-cell-pair" + (forma === "2" ? " kib-mirror" : ""));
            var shown = cellGrid(7, 8, K.t("model"), function (r, c) {
                var e = cell("kib-cell");
                paint(e, model[r * 8 + c], at(r, c));
                return e;
            });
            var mine = cellGrid(7, 8, K.t("yourGrid"), function (r, c) {
                var e = cell("kib-cell");
                paint(e, work[r * 8 + c], at(r, c));
                return e;
            }, done ? null : function (r, c) { if (r >= 0) put(r * 8 + c); });
            shown.setAttribute("aria-readonly", "true");
            pair.appendChild(shown);
            pair.appendChild(mine);
            box.appendChild(pair);
            if (done) return mine.setAttribute("aria-readonly", "true");
            if (given >= 0) mine.cells[given].classList.add("kib-given");

            var palette = ui.el("fieldset", "kib-palette"), colour = 1;
            palette.appendChild(ui.el("legend", "", K.t("palette")));
            for (i = 1; i <= 8; i++) {
                var label = ui.el("label", "kib-swatch"), radio = ui.el("input");
                radio.type = "radio";
                radio.name = "kib-colour-" + page.number;
                radio.value = i;
                radio.checked = i === 1;
                radio.addEventListener("change", function (e) { colour = +e.target.value; });
                label.appendChild(radio);
                label.appendChild(ui.el("span", "kib-swatch-colour")).style.backgroundColor = COLOURS[i];
                label.appendChild(ui.el("span", "", i + " " + colourName(i)));
                palette.appendChild(label);
            }
            box.appendChild(palette);
            box.addEventListener("keydown", function (e) {
                var k = /^[1-8]$/.test(e.key) && palette.querySelectorAll("input")[e.key - 1];
                if (!k || e.target.type === "text") return;
                k.checked = true;
                colour = +e.key;
            });
            var note = ui.note("");
            function put(i) {
                if (act.state === "solved" || i === given) return;
                work[i] = work[i] === colour ? 0 : colour;
                paint(mine.cells[i], work[i], at(Math.floor(i / 8), i % 8));
                note.textContent = "";
                act.touch();
            }
            mine.addEventListener("click", function (e) {
                var i = mine.cells.indexOf(e.target.closest(".kib-gc"));
                if (i >= 0) put(i);
            });
            ui.check(act, box, {
                answered: function () { return work.some(function (v, i) { return v && i !== given; }); },
                check: function () {
                    var wrong = work.filter(function (v, i) { return v !== target[i]; }).length;
                    if (!wrong) return act.right("wrong:0");
                    act.wrong(0, "wrong:" + wrong);
                    note.textContent = fill("cellsWrong", wrong);
                }
            });
            box.appendChild(note);
        }
    });

    /* ---------- 51 memory ---------- */

    K.register("memoria", {
        types: [51], interaction: "performance",
        activity: function (p) { return K.list(p.imaxes).filter(Boolean).length > 1; },
        render: function (box, p, page) {
            var act = this, pics = K.list(p.imaxes), count = Math.max(4, Math.min(16, parseInt(p.numero, 10) || 6));
            var round = 0, layout, given, timer;
            var grid = cellGrid(1, count, K.t("cells"), function () {
                return cell("kib-memory-cell" + (p.cadro === "1" ? " kib-framed" : ""));
            }, function (r, c) { if (r >= 0) turn(c); });
            grid.classList.add("kib-mem");
            box.appendChild(grid);
            var hide = box.appendChild(ui.button(K.t("hide"), ask));
            var again = box.appendChild(ui.button(K.t("showAgain"), show));
            var check = ui.check(act, box, {
                answered: function () { return given.some(Boolean); },
                check: function () {
                    if (given.every(function (v, i) { return v === layout[i]; })) act.right(given.join(""));
                    else act.wrong(0, given.join(""));
                }
            });
            grid.cells.forEach(function (c, i) { c.addEventListener("click", function () { turn(i); }); });
            function draw(i, v, open) {
                var c = grid.cells[i], name = fill("cellN", i + 1);
                c.textContent = "";
                if (v) ui.add(c, ui.image(pics[v - 1], ""));
                if (p.forma === "1") c.appendChild(ui.el("span", "kib-cell-number", String(i + 1)));
                c.setAttribute("aria-label", name + ", " + (v ? pic(v) : K.t("empty")));
                c.classList.toggle("kib-open", open);
            }
            function show() {
                if (act.state === "solved") return;
                var rnd = K.random(p.alea === "1" ? K.seed() + page.number * 13 + round++ : parseInt(p.id, 10) || page.number);
                layout = [];
                for (var i = 0; i < count; i++) layout.push(1 + Math.floor(rnd() * 2));
                layout.forEach(function (v, i) { draw(i, v, false); });
                hide.hidden = false;
                again.hidden = check.row.hidden = true;
                clearTimeout(timer);
                timer = setTimeout(ask, 10000);
                if (round > 1) act.touch();
            }
            function ask() {
                var back = document.activeElement === hide;
                clearTimeout(timer);
                given = layout.map(function () { return 0; });
                given.forEach(function (v, i) { draw(i, 0, true); });
                hide.hidden = true;
                again.hidden = check.row.hidden = false;
                grid.keys.focus(0, 0, back);
            }
            function turn(i) {
                if (act.state === "solved" || !grid.cells[i].classList.contains("kib-open")) return;
                given[i] = (given[i] + 1) % 3;
                draw(i, given[i], true);
                act.touch();
            }
            if (act.state !== "solved") return show();
            show();
            hide.hidden = again.hidden = true;
            clearTimeout(timer);
        }
    });
})(KIB);
