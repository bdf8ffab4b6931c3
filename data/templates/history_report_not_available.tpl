<h1>[%TITLE]</h1>
<p class="stand-in" title="[%TYPE]">This history page is written once the league's history reports for it are available.</p>
