/* Gaps and letters: complete, secret word, orthography and letters. */
(function (K) {
    "use strict";
    var ui = K.ui;

    // Each line is "word||before||after": the word is the gap.
    K.register("completar", {
        types: [18], activity: true,
        render: function (box, p, page) {
            var lines = K.list(p.textos).map(K.fields);
            var list = ui.el("ol", "kib-complete");
            lines.forEach(function (f) {
                var li = ui.el("li");
                if (f[1]) li.appendChild(ui.el("span", "", f[1] + " "));
                li.appendChild(ui.blank(K.chars(f[0]) + 2));
                if (f[2]) li.appendChild(ui.el("span", "", " " + f[2]));
                list.appendChild(li);
            });
            box.appendChild(list);
            // Drag mode: the words are offered to pick from.
            if (p.modo === "3") {
                box.appendChild(ui.chips(K.shuffle(lines.map(function (f) { return f[0]; }), page.number), "kib-bank"));
            }
        }
    });

    K.register("secreta", {
        types: [19], activity: true, ownsImage: true,
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
            // slot 26 "1" hides the picture.
            if (p.imaxe && p.modo !== "1") box.appendChild(ui.media(p.imaxe, p.altim));
            var word = K.decode(p.palabras || "");
            var row = ui.el("div", "kib-secret");
            word.split(" ").forEach(function (part) {
                row.appendChild(ui.letterBoxes(Array.from(part).length));
            });
            box.appendChild(row);
            var letters = K.decode(p.letras || "").replace(/[\s,;]+/g, "");
            var keys = letters ? Array.from(letters) : "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ".split("");
            var pad = ui.el("div", "kib-keypad");
            pad.setAttribute("aria-hidden", "true");
            keys.forEach(function (k) { pad.appendChild(ui.el("span", "kib-key", k)); });
            box.appendChild(pad);
        }
    });

    K.register("letras", {
        types: [43, 50], activity: true,
        variant: function (p) { return p.forma === "1" ? 43 : 50; },
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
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
                    card.appendChild(ui.letterBoxes(K.chars(w)));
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
})(KIB);
