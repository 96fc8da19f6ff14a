/* Write pages: X rays, sentences, questions, pyramid, template and dictation. */
(function (K) {
    "use strict";
    var ui = K.ui;

    K.register("raiosx", {
        types: [5], ownsImage: true,
        activity: function (p) { return !!p.resp; },
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
            var scene = ui.el("div", "kib-xray");
            var bg = ui.media(p.imfondo, "");
            if (bg) scene.appendChild(bg);
            // The hidden picture shows through a round lens of the page's size and colour.
            if (p.imaxe) {
                var size = Math.max(20, parseInt(p.rdim, 10) || 50) * 2;
                var lens = ui.el("div", "kib-lens");
                lens.style.width = lens.style.height = size + "px";
                lens.style.backgroundImage = "url(\"" + p.imaxe + "\")";
                var ring = K.colour(p.ctapa);
                if (ring) lens.style.borderColor = ring;
                scene.appendChild(lens);
            }
            box.appendChild(scene);
            if (p.resp) {
                var row = ui.el("div", "kib-answer-row");
                row.appendChild(ui.blank(K.decode(p.resp).length + 4));
                box.appendChild(row);
            }
        }
    });

    K.register("frases", {
        types: [8], activity: true,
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
                main.appendChild(ui.blank(K.chars(a) + 4));
                li.appendChild(main);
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
                li.appendChild(ui.blank(K.chars(answers[i]) + 4, K.decode(q)));
                list.appendChild(li);
            });
            box.appendChild(list);
        }
    });

    K.register("piramide", {
        types: [37], activity: true,
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
            var words = K.list(p.palabras).slice().sort(function (a, b) { return K.chars(a) - K.chars(b); });
            var pyramid = ui.el("div", "kib-pyramid");
            words.forEach(function (w) { pyramid.appendChild(ui.letterBoxes(K.chars(w))); });
            box.appendChild(pyramid);
        }
    });

    K.register("plantilla", {
        types: [38], ownsImage: true,
        activity: function (p) { return !!p.resp; },
        render: function (box, p, page) {
            var f = ui.fragment(page, box);
            var block = f && f.querySelector(".clplan-b");
            if (block) ui.colours(block, p);
            else if (p.imaxe) box.appendChild(ui.media(p.imaxe, p.altim));
            if (p.resp) {
                var row = ui.el("div", "kib-answer-row");
                row.appendChild(ui.blank(String(K.decode(p.resp)).length + 2));
                box.appendChild(row);
            }
            var b = K.fields(p.boton);
            if (b[0]) box.appendChild(ui.button(b[0], function () { K.salto(b[1]); }, "kib-link-button"));
        }
    });

    K.register("dictado", {
        types: [45], activity: true,
        render: function (box, p) {
            var snd = ui.audio(p.son, K.t("sound"));
            if (snd) box.appendChild(snd);
            // "See the text" lets the reader read what is dictated.
            if (p.forma === "1" && p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
            var area = ui.el("textarea", "kib-writing");
            area.readOnly = true;
            area.tabIndex = -1;
            area.rows = 5;
            area.setAttribute("aria-label", K.t("answer"));
            box.appendChild(area);
        }
    });
})(KIB);
