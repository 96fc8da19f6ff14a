/* Choose pages: multiple answer (1) and choose cards (24). */
(function (K) {
    "use strict";
    var ui = K.ui;

    K.register("test", {
        types: [1], activity: true,
        render: function (box, p, page) {
            if (p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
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
