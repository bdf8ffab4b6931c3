<h1>[%TITLE]</h1>
