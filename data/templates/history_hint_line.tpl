<p class="hint">[%HINT]</p>
