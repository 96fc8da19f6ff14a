/* Number pages: clock, operations, measure, fractions and formulae. Random pages show
   one example made from the page's settings, the same at every reading. */
(function (K) {
    "use strict";
    var ui = K.ui, SVG = "http://www.w3.org/2000/svg";

    function svg(tag, attrs, parent) {
        var n = document.createElementNS(SVG, tag);
        for (var k in attrs) n.setAttribute(k, attrs[k]);
        if (parent) parent.appendChild(n);
        return n;
    }

    function randomNumber(rnd, digits) {
        digits = Math.max(1, Math.min(6, parseInt(digits, 10) || 1));
        var low = digits === 1 ? 1 : Math.pow(10, digits - 1);
        return low + Math.floor(rnd() * (Math.pow(10, digits) - low));
    }

    function clockFace(hours, minutes, hands) {
        var s = svg("svg", { viewBox: "-110 -110 220 220", "class": "kib-clock", role: "img" });
        svg("circle", { r: 100, "class": "kib-clock-face" }, s);
        for (var i = 0; i < 60; i++) {
            var a = i * Math.PI / 30, big = i % 5 === 0, r1 = big ? 84 : 90;
            svg("line", { x1: Math.sin(a) * r1, y1: -Math.cos(a) * r1, x2: Math.sin(a) * 95, y2: -Math.cos(a) * 95,
                          "class": big ? "kib-clock-tick kib-big" : "kib-clock-tick" }, s);
            if (big) {
                var t = svg("text", { x: Math.sin(a) * 70, y: -Math.cos(a) * 70 + 6, "class": "kib-clock-number" }, s);
                t.textContent = String(i / 5 || 12);
            }
        }
        if (hands) {
            var ha = ((hours % 12) + minutes / 60) * Math.PI / 6, ma = minutes * Math.PI / 30;
            svg("line", { x1: 0, y1: 0, x2: Math.sin(ha) * 48, y2: -Math.cos(ha) * 48, "class": "kib-clock-hour" }, s);
            svg("line", { x1: 0, y1: 0, x2: Math.sin(ma) * 76, y2: -Math.cos(ma) * 76, "class": "kib-clock-minute" }, s);
            s.setAttribute("aria-label", pad(hours) + ":" + pad(minutes));
        }
        svg("circle", { r: 5, "class": "kib-clock-pin" }, s);
        return s;
    }

    function pad(n) { return (n < 10 ? "0" : "") + n; }

    var OPERATION_SIGNS = { "+": "+", "-": "−", "x": "×", "/": "÷", "d": "÷" };

    // Operations-2 codes: the operation, and whether the division comes out exact.
    var RANDOM_OPERATIONS = { "0": "+", "4": "+", "1": "-", "5": "-", "2": "x", "6": "x", "3": "/", "8": "/", "7": "/e", "9": "/e" };

    function column(numbers, sign) {
        var t = ui.el("div", "kib-column-op");
        numbers.forEach(function (n, i) {
            var line = ui.el("div", "kib-op-line");
            line.appendChild(ui.el("span", "kib-op-sign", i === numbers.length - 1 ? sign : ""));
            line.appendChild(ui.el("span", "kib-op-number", String(n)));
            t.appendChild(line);
        });
        var result = ui.el("div", "kib-op-line kib-op-result");
        result.appendChild(ui.el("span", "kib-op-sign"));
        result.appendChild(ui.blank(String(numbers[0]).length + 1));
        t.appendChild(result);
        return t;
    }

    function division(a, b) {
        var d = ui.el("div", "kib-division");
        d.appendChild(ui.el("span", "kib-op-number", String(a)));
        d.appendChild(ui.el("span", "kib-divisor", String(b)));
        d.appendChild(ui.el("span"));
        d.appendChild(ui.blank(String(a).length));
        return d;
    }

    function fraction(n, d) {
        var f = ui.el("span", "kib-fraction");
        f.appendChild(n == null ? ui.blank(2) : ui.el("span", "kib-num", String(n)));
        f.appendChild(d == null ? ui.blank(2) : ui.el("span", "kib-den", String(d)));
        return f;
    }

    K.register("reloxo", {
        types: [25], activity: function (p) { return p.modo !== "2" && p.modo !== "3"; },
        render: function (box, p, page) {
            if (p.texto) box.appendChild(ui.text(p.texto, "kib-question"));
            var mode = parseInt(p.modo, 10) || 0;
            var h = parseInt(p.hora, 10), m = parseInt(p.reloxo, 10);
            if (mode >= 3 || isNaN(h)) {
                var rnd = K.random(page.number * 13);
                h = 1 + Math.floor(rnd() * 12);
                m = Math.floor(rnd() * 12) * 5;
            }
            h = ((h % 24) + 24) % 24;
            m = isNaN(m) ? 0 : Math.max(0, Math.min(59, m));
            var row = ui.el("div", "kib-split kib-center");
            var setHands = mode === 1 || mode === 5;
            row.appendChild(clockFace(h, m, !setHands));
            var side = ui.el("div", "kib-clock-side");
            if (setHands) {
                side.appendChild(ui.el("div", "kib-digital", pad(h) + ":" + pad(m)));
            } else {
                var answer = ui.el("div", "kib-digital kib-digital-blank");
                answer.appendChild(ui.blank(2));
                answer.appendChild(ui.el("span", "", ":"));
                answer.appendChild(ui.blank(2));
                side.appendChild(answer);
            }
            row.appendChild(side);
            box.appendChild(row);
        }
    });

    K.register("operacion", {
        types: [26, 33], activity: true,
        variant: function (p) { return p.alea === "1" ? 33 : 26; },
        render: function (box, p, page) {
            var numbers, op;
            if (p.alea === "1") {
                var digits = K.list(p.numeros), rnd = K.random(page.number * 31);
                op = RANDOM_OPERATIONS[String(p.forma || "0")] || "+";
                var a = randomNumber(rnd, digits[0]), b = randomNumber(rnd, digits[1] || digits[0]);
                if (op === "-" && b > a) { var t = a; a = b; b = t; }
                if (op === "/e") { a = a * b; op = "/"; }
                numbers = [a, b];
            } else {
                op = String(p.forma || "+");
                numbers = K.list(p.numeros).map(function (n) { return K.decode(n).trim(); }).filter(Boolean);
            }
            if (!numbers.length) return;
            box.appendChild(op === "/" || op === "d" ? division(numbers[0], numbers[1] || "")
                                                    : column(numbers, OPERATION_SIGNS[op] || op));
        }
    });

    K.register("medidas", {
        types: [31], activity: true,
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.el("p", "kib-question", p.texto));
            var grid = ui.grid("kib-cards");
            K.list(p.etiquetas).forEach(function (item) {
                var f = K.fields(item);
                var card = ui.card(ui.media(f[2], f[1]), f[1], "kib-measure");
                if (f[0]) card.appendChild(ui.el("div", "kib-badge", f[0]));
                grid.appendChild(card);
            });
            box.appendChild(grid);
            var row = ui.el("div", "kib-answer-row");
            row.appendChild(ui.el("span", "", K.t("total") + ": "));
            row.appendChild(ui.blank(6));
            box.appendChild(row);
        }
    });

    K.register("fraccion", {
        types: [40, 41], activity: true,
        variant: function (p) { return p.alea === "1" ? 41 : 40; },
        render: function (box, p, page) {
            var n = K.list(p.numeros).map(function (x) { return K.decode(x).trim(); });
            if (p.alea === "1") {
                var rnd = K.random(page.number * 19), dn = n[0] || "1", dd = n[1] || "1";
                var d1 = randomNumber(rnd, dd) + 1, d2 = p.valor === "1" ? d1 : randomNumber(rnd, dd) + 1;
                n = [randomNumber(rnd, dn), d1, randomNumber(rnd, dn), d2];
            }
            var sign = K.decode(p.forma || "+");
            var line = ui.el("div", "kib-fraction-line");
            line.appendChild(fraction(n[0], n[1]));
            line.appendChild(ui.el("span", "kib-op-sign", OPERATION_SIGNS[sign] || sign));
            line.appendChild(fraction(n[2], n[3]));
            line.appendChild(ui.el("span", "kib-op-sign", "="));
            line.appendChild(fraction(null, null));
            box.appendChild(line);
        }
    });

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
