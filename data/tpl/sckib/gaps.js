/* Gaps and letters: complete, secret word, orthography and letters. */
(function (K) {
    "use strict";
    var ui = K.ui;

    function filled(s) { return K.norm(s, true) !== ""; }
    function seed(p) { return parseInt(p.id, 10) || 1; }
    function isLetter(ch) { return /[\p{L}\p{N}]/u.test(ch); }

    /* ----- complete: "word||before||after"; "3" drags word chips into the gaps ----- */

    function gapLines(p) {
        return K.list(p.textos).map(K.fields).filter(function (f) { return filled(f[0]); });
    }

    K.register("completar", {
        types: [18],
        activity: function (p) { return gapLines(p).length > 0; },
        interaction: function (p) { return p.modo === "3" ? "matching" : "fill-in"; },
        render: function (box, p) {
            var act = this, lines = gapLines(p), solved = act.state === "solved";
            var words = lines.map(function (f) { return f[0]; });
            var drag = p.modo === "3", places = [], fields = [];
            var list = ui.el("ol", "kib-complete");
            lines.forEach(function (f, i) {
                var li = list.appendChild(ui.el("li"));
                if (filled(f[1])) li.appendChild(ui.el("span", "", f[1] + " "));
                var label = K.t("gapN").replace("{0}", i + 1);
                if (drag) places.push({ label: label, node: li.appendChild(ui.el("span", "kib-gap")) });
                else fields.push(li.appendChild(ui.field(label, { cls: "kib-gap-field" })));
                if (filled(f[2])) li.appendChild(ui.el("span", "", " " + f[2]));
            });
            if (p.modo === "2" && !solved) {
                box.appendChild(ui.heading(K.t("words")));
                box.appendChild(ui.chips(K.shuffle(words.map(K.plain), seed(p)), "kib-help-words"));
            }
            if (!drag) {
                box.appendChild(list);
                var w = ui.check(act, box, { fields: fields, expected: words });
                if (solved) {
                    fields.forEach(function (f, i) { f.value = K.plain(words[i].split("|")[0]); ui.mark(f, true); });
                    w.sync();
                }
                return;
            }
            var order = K.shuffle(words.map(function (w, i) { return i; }), seed(p));
            var d = ui.dnd({ activity: act, places: places,
                             items: order.map(function (i) { return { label: words[i] }; }) });
            box.appendChild(d.bank);
            box.appendChild(list);
            // Equal words are interchangeable: a gap is right when its word reads as expected.
            function gapRight(k) { var at = d.where(k); return at >= 0 && K.same(d.items[k].label, words[at]); }
            var c = ui.check(act, box, {
                answered: function () { return d.items.some(function (it) { return it.place >= 0; }); },
                check: function () {
                    var right = 0;
                    d.items.forEach(function (it, k) {
                        if (it.place < 0 || it.locked) { right += it.locked ? 1 : 0; return; }
                        if (gapRight(k)) { d.lock(k); right++; } else d.reject(k);
                    });
                    var response = d.response(true);
                    if (right === words.length) act.right(response);
                    else act.wrong([right, words.length], response);
                }
            });
            if (solved) {
                order.forEach(function (i, k) { d.put(k, i); d.lock(k); });
                c.sync();
            }
        }
    });

    /* ----- secret word: keys show every place of their letter; six misses lose the round ----- */

    var MISSES = 6;

    K.register("secreta", {
        types: [19], ownsImage: true, interaction: "performance",
        activity: function (p) { return Array.from(K.plain(p.palabras)).some(isLetter); },
        render: function (box, p) {
            var act = this, exact = p.forma === "1";
            if (filled(p.texto)) box.appendChild(ui.text(p.texto, "kib-question"));
            if (p.imaxe && p.modo !== "1") box.appendChild(ui.media(p.imaxe, p.altim));
            var word = Array.from(K.plain(p.palabras).trim());
            var own = Array.from(K.plain(p.letras).replace(/[\s,;]+/g, "").toLocaleUpperCase());
            var chars = own.length ? own : Array.from(K.t("alphabet"));
            chars = chars.filter(function (ch, i) { return chars.indexOf(ch) === i; });
            // Unless exact, a key also finds the accented forms of its letter in any case.
            function fold(ch) {
                if (exact) return own.length ? ch : ch.toLocaleUpperCase();
                return ch.toLocaleLowerCase().normalize("NFD").replace(/n\u0303/g, "ñ").replace(/c\u0327/g, "ç")
                    .replace(/[\u0300-\u036f]/g, "");
            }
            var count = word.filter(isLetter).length, boxes = [], misses = 0, over = false;
            var row = box.appendChild(ui.el("div", "kib-secret"));
            row.setAttribute("role", "group");
            row.setAttribute("aria-label", K.t("secretWord"));
            var n = 0, part = null;
            word.forEach(function (ch) {
                if (!part || ch === " ") part = row.appendChild(ui.el("div", "kib-letters"));
                if (ch === " ") return;
                var b = part.appendChild(ui.el("span", "kib-letter" + (isLetter(ch) ? "" : " kib-shown")));
                b.kibChar = ch;
                b.kibN = isLetter(ch) ? ++n : 0;
                boxes.push(b);
                reveal(b, !isLetter(ch));
            });
            function reveal(b, shown) {
                b.shown = shown;
                b.textContent = "";
                var sign = b.appendChild(ui.el("span", "", shown ? b.kibChar : ""));
                sign.setAttribute("aria-hidden", "true");
                if (b.kibN) {
                    b.appendChild(ui.el("span", "kib-sr", K.t("letterOf").replace("{0}", b.kibN).replace("{1}", count) +
                                                         ": " + (shown ? b.kibChar : K.t("unknownLetter"))));
                }
            }
            var tally = box.appendChild(ui.el("p", "kib-misses"));
            function showTally() { tally.textContent = K.t("missesOf").replace("{0}", misses).replace("{1}", MISSES); }
            var keys = ui.keys(box, chars, function (ch, key) {
                if (over || act.state === "solved") return;
                if (act.state === "failed") act.touch();
                // A used key goes out of play; focus stays on the keys so typing goes on.
                var list = keyList(), next = list.slice(list.indexOf(key) + 1).concat(list).filter(function (k) { return !k.disabled && k !== key; })[0];
                if (document.activeElement === key && next) next.focus();
                key.disabled = true;
                var found = boxes.filter(function (b) { return !b.shown && b.kibN && fold(b.kibChar) === fold(ch); });
                found.forEach(function (b) { reveal(b, true); });
                if (!found.length) {
                    misses++;
                    showTally();
                    act.mistake(K.t("notInWord").replace("{0}", ch));
                    if (misses >= MISSES) end(false);
                } else if (boxes.every(function (b) { return b.shown; })) {
                    end(true);
                } else {
                    act.say(ch);
                }
            }, K.t("letters"));
            box.appendChild(keys.el);
            var again = ui.button(K.t("tryAgain"), function () {
                misses = 0;
                over = false;
                showTally();
                boxes.forEach(function (b) { reveal(b, !b.kibN); });
                keyList().forEach(function (k) { k.disabled = false; });
                again.hidden = true;
                act.touch();
                keyList()[0].focus();
            }, "kib-again");
            again.hidden = true;
            box.appendChild(ui.el("div", "kib-check-row")).appendChild(again);
            function keyList() { return Object.keys(keys.keys).map(function (k) { return keys.keys[k]; }); }
            function end(won) {
                var response = "mistakes:" + misses;
                over = true;
                keyList().forEach(function (k) { k.disabled = true; });
                if (won) return act.right(response);
                act.wrong(0, response);
                again.hidden = false;
                again.focus();
            }
            showTally();
            if (act.state === "solved") {
                boxes.forEach(function (b) { reveal(b, true); });
                keyList().forEach(function (k) { k.disabled = true; });
                tally.hidden = true;
            }
        }
    });

    /* ----- letters: 43 a letter choice in each gap; 50 the word's tiles put in order ----- */

    function orthoWords(p) {
        return K.list(p.palabras).join(" ").split(/[\s,]+/).map(K.plain).filter(Boolean);
    }
    function confusable(p) {
        var all = Array.from(K.plain(p.letras).replace(/[\s,;]+/g, "").toLocaleLowerCase());
        return all.filter(function (ch, i) { return all.indexOf(ch) === i; });
    }
    function letterWords(p) {
        var pictures = K.list(p.imaxes), sounds = K.list(p.sons);
        return K.list(p.palabras).map(function (w, i) { return { word: K.plain(w).trim(), picture: pictures[i], sound: sounds[i] }; })
            .filter(function (w) { return w.word; });
    }

    K.register("letras", {
        types: [43, 50], interaction: "fill-in",
        variant: function (p) { return p.forma === "1" ? 43 : 50; },
        activity: function (p) {
            if (p.forma !== "1") return letterWords(p).length > 0;
            var set = confusable(p);
            return orthoWords(p).some(function (w) {
                return Array.from(w).some(function (ch) { return set.indexOf(ch.toLocaleLowerCase()) >= 0; });
            });
        },
        render: function (box, p) {
            if (filled(p.texto)) box.appendChild(ui.text(p.texto, "kib-question"));
            if (p.forma === "1") orthography(this, box, p);
            else letters(this, box, p);
        }
    });

    function orthography(act, box, p) {
        var set = confusable(p), selects = [], expected = [];
        var pic = ui.media(K.list(p.imaxes)[0], K.t("picture").replace("{0}", 1));
        if (pic) box.appendChild(pic);
        var list = box.appendChild(ui.el("div", "kib-ortho"));
        orthoWords(p).forEach(function (w) {
            var row = list.appendChild(ui.el("div", "kib-ortho-word"));
            Array.from(w).forEach(function (ch) {
                if (set.indexOf(ch.toLocaleLowerCase()) < 0) return row.appendChild(ui.el("span", "", ch));
                var s = row.appendChild(ui.el("select", "kib-ortho-gap"));
                s.setAttribute("aria-label", K.t("gapN").replace("{0}", selects.length + 1));
                [""].concat(set).forEach(function (o) {
                    var opt = s.appendChild(ui.el("option", "", o || "…"));
                    opt.value = o;
                });
                selects.push(s);
                expected.push(ch.toLocaleLowerCase());
            });
        });
        var c = ui.check(act, box, {
            answered: function () { return selects.some(function (s) { return s.value; }); },
            check: function () {
                var right = 0, first = null;
                selects.forEach(function (s, i) {
                    var ok = s.value === expected[i];
                    ui.mark(s, ok);
                    s.disabled = ok;
                    if (ok) right++;
                    else first = first || s;
                });
                var response = selects.map(function (s) { return s.value; }).join(";");
                if (right === selects.length) return act.right(response);
                act.wrong([right, selects.length], response);
                first.focus();
            }
        });
        box.addEventListener("change", function (e) { if (e.target.kibMark) ui.unmark(e.target); });
        if (act.state === "solved") {
            selects.forEach(function (s, i) { s.value = expected[i]; ui.mark(s, true); s.disabled = true; });
            c.sync();
        }
    }

    function letters(act, box, p) {
        var items = letterWords(p), lines = [];
        var list = box.appendChild(ui.el("ol", "kib-letter-words"));
        items.forEach(function (w, i) {
            var li = list.appendChild(ui.el("li", "kib-letter-word"));
            var pic = ui.media(w.picture, K.t("picture").replace("{0}", i + 1));
            if (pic) li.appendChild(pic);
            ui.add(li, ui.audio(w.sound, K.t("soundN").replace("{0}", i + 1)));
            var chars = Array.from(w.word);
            var order = K.shuffle(chars.map(function (c, k) { return k; }), seed(p) + i);
            var s = ui.sequence(act, order.map(function (k) { return { label: chars[k] }; }),
                                { label: K.t("wordN").replace("{0}", i + 1) });
            s.word = w.word;
            s.solution = chars.map(function (c, k) { return order.indexOf(k); });
            li.appendChild(s.el);
            lines.push(s);
        });
        function spelt(s) { return s.order().map(function (t) { return t < 0 ? "" : s.items[t].label; }).join(""); }
        var c = ui.check(act, box, {
            answered: function () { return lines.some(function (s) { return s.order().some(function (t) { return t >= 0; }); }); },
            check: function () {
                var right = 0;
                lines.forEach(function (s) {
                    var ok = K.same(spelt(s), s.word);
                    s.order().forEach(function (t) {
                        if (t < 0 || s.items[t].locked) return;
                        if (ok) s.lock(t);
                        else s.reject(t);
                    });
                    if (ok) right++;
                });
                var response = lines.map(spelt).join(";");
                if (right === lines.length) act.right(response);
                else act.wrong([right, lines.length], response);
            }
        });
        if (act.state === "solved") {
            lines.forEach(function (s) { s.solve(s.solution); });
            c.sync();
        }
    }
})(KIB);
