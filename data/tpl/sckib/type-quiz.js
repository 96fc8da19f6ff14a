/* Question pages: multiple answer, questions, complete, secret word and choose. They are laid
   out as a worksheet: the prompts and the choices are shown, the solutions are not. */
(function (K) {
    "use strict";
    var ui = K.ui;

    function textLength(s) { return K.decode(String(s || "")).length; }

    K.register("test", {
        types: [1], activity: true,
        render: function (box, p, page) {
            if (p.texto) box.appendChild(ui.rich(p.texto, "kib-question"));
            var list = ui.el("ol", "kib-options");
            list.setAttribute("type", "A");
            K.list(p.respuestas).forEach(function (answer, i) {
                var li = ui.el("li", "kib-option");
                li.appendChild(ui.el("span", "kib-option-mark", String.fromCharCode(65 + i)));
                li.appendChild(ui.el("span", "kib-option-text", answer));
                list.appendChild(li);
            });
            box.appendChild(list);
        }
    });

    K.register("preguntas", {
        types: [10], activity: true,
        render: function (box, p, page) {
            var questions = K.list(p.preguntas), answers = K.list(p.resp);
            var list = ui.el("ol", "kib-questions");
            questions.forEach(function (q, i) {
                var li = ui.el("li");
                var label = ui.el("label", "kib-question-text", q);
                li.appendChild(label);
                li.appendChild(ui.blank(textLength(answers[i]) + 4, K.decode(q)));
                list.appendChild(li);
            });
            box.appendChild(list);
        }
    });

    // Each line is "word||before||after": the word is the gap.
    K.register("completar", {
        types: [18], activity: true,
        render: function (box, p, page) {
            var lines = K.list(p.textos).map(K.fields);
            var list = ui.el("ol", "kib-complete");
            lines.forEach(function (f) {
                var li = ui.el("li");
                if (f[1]) li.appendChild(ui.el("span", "", f[1] + " "));
                li.appendChild(ui.blank(textLength(f[0]) + 2));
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
            if (p.texto) box.appendChild(ui.rich(p.texto, "kib-question"));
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

    // Options are "correct flag||text||picture"; the flag stays hidden.
    K.register("seleccionar", {
        types: [24], activity: true,
        render: function (box, p) {
            var grid = ui.grid("kib-choose");
            var frame = K.colour(p.cfondo);
            K.list(p.etiquetas).forEach(function (item) {
                var f = K.fields(item);
                var card = ui.card(ui.media(f[2], f[1]), f[1], "kib-choice");
                if (frame) card.style.borderColor = frame;
                grid.appendChild(card);
            });
            box.appendChild(grid);
        }
    });
})(KIB);
